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
