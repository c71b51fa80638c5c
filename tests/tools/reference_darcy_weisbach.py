#!/usr/bin/env python3
"""Darcy–Weisbach for compressed air, computed apart from the program, for tests/sizing/darcy_weisbach_test.cpp.

    python3 tests/tools/reference_darcy_weisbach.py

prints the test's tables as C++ initialisers: Colebrook–White's friction factor, the friction factor across the
laminar, transition and turbulent ranges, the standard atmosphere and Sutherland's viscosity, and lines of air
(flow m³/min of free air, length m, bore mm, roughness mm, gauge pressure bar, altitude m, temperature °C) with
their Reynolds number, friction factor, loss, inlet velocity and outlet Mach number, or that they have none.

Every figure is worked out with the decimal module to 60 digits: Colebrook–White by Newton's method until it no
longer moves, the isothermal line p₁² − p₂² = G²·R·T·(f·L/D + 2·ln(p₁/p₂)) for p₂ by bisection above the
choking pressure G·√(RT) to 1e-40 Pa. The program computes in double, so the test allows a relative
difference of 1e-11 (the loss is a difference of two pressures some hundred times larger).
"""

import decimal

decimal.getcontext().prec = 60
D = decimal.Decimal
PI = D("3.14159265358979323846264338327950288419716939937510582097494459")
LN10 = D(10).ln()
R = D("287.05")
REFERENCE_PRESSURE = D(100000)
REFERENCE_TEMPERATURE = D("293.15")
CELSIUS_ZERO = D("273.15")
GAMMA = D("1.4")


def power(base, exponent):
    return (D(exponent) * base.ln()).exp()


def atmospheric(altitude):
    return D(101325) * power(1 - D("2.25577e-5") * D(altitude), D("5.25588"))


def viscosity(kelvin):
    return D("1.458e-6") * power(kelvin, D("1.5")) / (kelvin + D("110.4"))


def mass_flow(flow):
    return REFERENCE_PRESSURE / (R * REFERENCE_TEMPERATURE) * D(flow) / 60


def colebrook(reynolds, relative_roughness):
    a = D(relative_roughness) / D("3.7")
    b = D("2.51") / D(reynolds)
    x = D(8)
    for _ in range(200):
        inner = a + b * x
        g = x + 2 * inner.ln() / LN10
        slope = 1 + 2 * b / (inner * LN10)
        following = x - g / slope
        if abs(following - x) < D("1e-50"):
            break
        x = following
    return 1 / (x * x)


def friction(reynolds, relative_roughness):
    re = D(reynolds)
    if re < 2000:
        return 64 / re
    if re > 4000:
        return colebrook(re, relative_roughness)
    laminar = D(64) / 2000
    turbulent = colebrook(D(4000), relative_roughness)
    return laminar + (re - 2000) / 2000 * (turbulent - laminar)


def outlet_pressure(flux, rt, resistance, inlet):
    """Pa, or None where the flow chokes."""
    squared = flux * flux * rt

    def excess(outlet):
        return inlet * inlet - outlet * outlet - squared * (resistance + 2 * (inlet / outlet).ln())

    choking = flux * rt.sqrt()
    if not choking < inlet or excess(choking) < 0:
        return None
    low, high = choking, inlet
    while high - low > D("1e-40"):
        middle = (low + high) / 2
        if excess(middle) >= 0:
            low = middle
        else:
            high = middle
    return low


def line(flow, length, bore, roughness, pressure, altitude, temperature):
    kelvin = D(temperature) + CELSIUS_ZERO
    rt = R * kelvin
    inlet = D(pressure) * 100000 + atmospheric(altitude)
    diameter = D(bore) / 1000
    flux = mass_flow(flow) / (PI * diameter * diameter / 4)
    sound = (GAMMA * rt).sqrt()
    velocity = flux * rt / inlet
    reynolds = flux * diameter / viscosity(kelvin)
    f = friction(reynolds, D(roughness) / D(bore))
    outlet = outlet_pressure(flux, rt, f * D(length) / diameter, inlet)
    if outlet is None:
        return reynolds, f, None, velocity, None
    mach = flux * rt / outlet / sound
    return reynolds, f, (inlet - outlet) / 100000, velocity, mach


def number(value):
    return "%.17g" % value


COLEBROOK = [(D("1e5"), D("1e-4")), (D("4000"), D("1e-4")), (D("1e6"), D(0)), (D("1e7"), D("1e-3")),
             (D("5e4"), D("0.05"))]
FRICTION = [(D(100), D("1e-4")), (D(1999), D("1e-3")), (D(2000), D("1e-3")), (D(3000), D("1e-4")),
            (D(4000), D("1e-4")), (D(4001), D("1e-4"))]
# flow, length, bore, roughness, pressure, altitude, temperature
LINES = [
    ("the header's worked example", "10", "100", "68.8", "0.045", "7", "0", "20"),
    ("a long thin line, compressible", "2", "300", "21.6", "0.045", "6", "0", "20"),
    ("laminar", "0.01", "10", "53", "0.045", "7", "0", "20"),
    ("transition", "0.12", "10", "53", "0.045", "7", "0", "20"),
    ("at altitude and warm", "10", "100", "68.8", "0.045", "7", "1500", "45"),
    ("cold", "10", "100", "68.8", "0.045", "7", "0", "-10"),
    ("smooth copper", "2", "30", "26", "0.0015", "8", "0", "20"),
    ("the loss takes all the pressure", "5", "2000", "16", "0.045", "6", "0", "20"),
    ("just below Mach 0.3", "4", "1", "21.6", "0.045", "1", "0", "20"),
    ("faster than Mach 0.3 at the outlet", "5", "1", "21.6", "0.045", "1", "0", "20"),
]


def main():
    print("// Colebrook–White: Re, ε/D, f")
    for re, rr in COLEBROOK:
        print("    {%s, %s, %s}," % (number(re), number(rr), number(colebrook(re, rr))))
    print("// friction factor: Re, ε/D, f")
    for re, rr in FRICTION:
        print("    {%s, %s, %s}," % (number(re), number(rr), number(friction(re, rr))))
    print("// atmosphere: altitude, Pa")
    for h in ("0", "500", "1000", "2500"):
        print("    {%s, %s}," % (h, number(atmospheric(D(h)))))
    print("// viscosity: K, Pa s")
    for t in ("263.15", "293.15", "318.15"):
        print("    {%s, %s}," % (t, number(viscosity(D(t)))))
    print("// mass flow of 10 m³/min:", number(mass_flow(10)))
    # The documented isothermal example: rho 11.3, f 0.00185, p1 1e6, L 1000, D 0.5 -> mdot 145.4847572636.
    rt = D(1000000) / D("11.3")
    area = PI * D("0.5") ** 2 / 4
    print("// isothermal example: G, RT, fL/D, p2", number(D("145.4847572636") / area), number(rt),
          number(D("0.00185") * 1000 / D("0.5")),
          number(outlet_pressure(D("145.4847572636") / area, rt, D("0.00185") * 1000 / D("0.5"), D(1000000))))
    print("// lines: name, flow, length, bore, roughness, pressure, altitude, temperature, Re, f, solved, loss,"
          " velocity, mach")
    for name, *inputs in LINES:
        reynolds, f, loss, velocity, mach = line(*inputs)
        solved = loss is not None and velocity <= D("0.3") * (GAMMA * R * (D(inputs[6]) + CELSIUS_ZERO)).sqrt() \
            and mach <= D("0.3")
        print('    {"%s", %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s},' % (
            name, *inputs, number(reynolds), number(f), "true" if solved else "false",
            number(loss) if loss is not None else "0", number(velocity), number(mach) if mach is not None else "0"))


if __name__ == "__main__":
    main()
