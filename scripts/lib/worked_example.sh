# Types the first worked example into the window that has the keyboard focus, as a user would: flow 10,
# length 100 and pressure 7, each followed by Tab, then Space on "Hesapla". Sourced by the screenshot scripts.
type_worked_example() {
    xdotool type --delay 50 "10"
    xdotool key Tab
    xdotool type --delay 50 "100"
    xdotool key Tab
    xdotool type --delay 50 "7"
    xdotool key Tab space
}

# In the fittings dialog just opened over the window of the first worked example: the worked example of the
# effective length, 50 m of straight pipe with eight 90° elbows, two tees through the branch and two ball
# valves (the dialog computes with the window's flow 10 and pressure 7).
type_fittings_example() {
    xdotool type --delay 50 "50"
    xdotool key Tab
    xdotool type --delay 50 "8"
    xdotool key Tab Tab Tab Tab
    xdotool type --delay 50 "2"
    xdotool key Tab
    xdotool type --delay 50 "2"
}
