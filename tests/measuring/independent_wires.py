#!/usr/bin/env python3
"""Prints the rows of the independent table in involute_relations_test.cpp.

The flanks are sampled as the curve a taut string traces unwinding from the base circle,
and a wire is laid by distances alone: its centre slides down the space's centre line until
its nearest flank point lies one radius away. The chord is where that curve crosses the
depth below the outside circle. No wire or chord formula of the program is used.
"""
from math import atan2, cos, hypot, pi, radians, sin, sqrt, tan


def flank_point(D, a, s, t):
    """The right flank of a tooth centred on +y at unwound angle t."""
    rb = D / 2 * cos(a)
    g = pi / 2 - (s / D + tan(a) - a)  # where the string leaves the base circle, t = 0
    th = g + t
    return rb * cos(th) + rb * t * sin(th), rb * sin(th) - rb * t * cos(th)


def distance_to_flank(D, a, s, tmax, cx, cy):
    n = 2000
    best_t = min((tmax * i / n for i in range(n + 1)),
                 key=lambda t: hypot(*(p - c for p, c in zip(flank_point(D, a, s, t), (cx, cy)))))
    lo, hi = max(0, best_t - tmax / n), min(tmax, best_t + tmax / n)
    f = lambda t: hypot(*(p - c for p, c in zip(flank_point(D, a, s, t), (cx, cy))))
    for _ in range(100):
        m1, m2 = lo + (hi - lo) / 3, hi - (hi - lo) / 3
        if f(m1) < f(m2):
            hi = m2
        else:
            lo = m1
    return f(lo)


def over_wires(N, P, deg, s, d, ra):
    D, a, lam = N / P, radians(deg), pi / 2 - pi / N
    tmax = sqrt((1.5 * ra / (D / 2 * cos(a))) ** 2 - 1)
    lo, hi = D / 2 * cos(a), ra + d
    for _ in range(100):
        h = (lo + hi) / 2
        if distance_to_flank(D, a, s, tmax, h * cos(lam), h * sin(lam)) < d / 2:
            lo = h
        else:
            hi = h
    return 2 * h * (cos(pi / (2 * N)) if N % 2 else 1) + d


def chord(N, P, deg, s, depth, ra):
    D, a = N / P, radians(deg)
    lo, hi = 0, 1.5 * sqrt((ra / (D / 2 * cos(a))) ** 2 - 1)
    for _ in range(200):
        t = (lo + hi) / 2
        if flank_point(D, a, s, t)[1] < ra - depth:
            lo = t
        else:
            hi = t
    return 2 * flank_point(D, a, s, t)[0]


for N, P, deg, x, d in [(32, 4, 20, 0.0, .432), (25, 8, 20, 0.2, .216), (12, 2.54, 20, 0.3, .68),
                        (13, 10, 14.5, -0.1, .1728), (40, 6, 25, 0.0, .288)]:
    a = radians(deg)
    s = pi / (2 * P) + 2 * x / P * tan(a)
    ra = (N + 2 + 2 * x) / P / 2
    depth = 0.9 / P
    print("{%d, %g, %g, %.17g, %.17g, %.17g, %.17g, %.17g}," %
          (N, P, deg, s, d, over_wires(N, P, deg, s, d, ra), depth, chord(N, P, deg, s, depth, ra)))
