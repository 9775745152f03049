#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the comparison corpora: the same expressions and unit conversions
in the syntax of each calculator, one per line, with the value each should
give (computed here in double precision) for the agreement check.

    generate.py OUTDIR [EXPRESSIONS] [CONVERSIONS]

OUTDIR receives
  sumwright.txt  bc.txt  qalc.txt   expressions (sumwright-cli, bc -l, qalc)
  expected.txt                      their values
  sumwright-units.txt               quantities such as 5'mi' (sumwright-cli with
                                    the --unit options in sumwright-units.args)
  sumwright-units.args              those options, one a line
  units.txt                         the same conversions for GNU units' batch
                                    mode: "5 mi" and "km" on alternate lines
  units-expected.txt                their values

Every expression means the same in every syntax: each power and each
operand of a power is in parentheses (bc's ^ is right-associative and binds
tighter than unary minus, Sumwright's powers are left-associative), no
expression starts with a sign, and the random choice is fixed by the seed,
so every run times the same lines.
"""

import math
import random
import sys

SEED = 20240601


class Expr:
    """One expression written three ways, with its value. An atom (a number,
    a function call, a power in parentheses) needs no parentheses of its own
    as an operand."""

    def __init__(self, sw, bc, qalc, value, is_atom):
        self.sw = sw
        self.bc = bc
        self.qalc = qalc
        self.value = value
        self.is_atom = is_atom


class Rejected(Exception):
    """The drawn expression would fail (or lose all precision) somewhere."""


def number(rng):
    if rng.random() < 0.6:
        n = rng.randint(1, 999)
        return Expr(str(n), str(n), str(n), float(n), True)
    text = f"{rng.randint(0, 99)}.{rng.randint(1, 99):02d}"
    if text.endswith("0"):
        text = text[:-1]
    return Expr(text, text, text, float(text), True)


def group(e):
    return Expr(f"({e.sw})", f"({e.bc})", f"({e.qalc})", e.value, True)


def combine(a, op, b):
    """a op b; a product's or quotient's left operand and every right operand
    that is not an atom go into parentheses."""
    if op == "/" and abs(b.value) < 1e-3:
        raise Rejected
    value = {"+": lambda: a.value + b.value, "-": lambda: a.value - b.value,
             "*": lambda: a.value * b.value, "/": lambda: a.value / b.value}[op]()
    left = a if op in "+-" or a.is_atom else group(a)
    right = b if b.is_atom else group(b)
    return Expr(f"{left.sw}{op}{right.sw}", f"{left.bc}{op}{right.bc}",
                f"{left.qalc}{op}{right.qalc}", value, False)


def function(rng, depth):
    arg = expression(rng, depth - 1)
    name = rng.choice(["sin", "cos", "ln", "exp", "sqrt"])
    x = arg.value
    if name in ("sin", "cos") and abs(x) > 1e4:
        raise Rejected
    if name == "ln" and x < 1e-3:
        raise Rejected
    if name == "exp" and abs(x) > 40:
        raise Rejected
    if name == "sqrt" and x < 0:
        raise Rejected
    if name == "sin":
        return Expr(f"SIN({arg.sw})", f"s({arg.bc})", f"sin({arg.qalc})", math.sin(x), True)
    if name == "cos":
        return Expr(f"COS({arg.sw})", f"c({arg.bc})", f"cos({arg.qalc})", math.cos(x), True)
    if name == "ln":
        return Expr(f"LN({arg.sw})", f"l({arg.bc})", f"ln({arg.qalc})", math.log(x), True)
    if name == "exp":
        return Expr(f"EXP({arg.sw})", f"e({arg.bc})", f"exp({arg.qalc})", math.exp(x), True)
    # Sumwright has no square root function: the power 0.5 is one.
    return Expr(f"(({arg.sw})^0.5)", f"sqrt({arg.bc})", f"sqrt({arg.qalc})", math.sqrt(x), True)


def power(rng, depth):
    base = expression(rng, depth - 1)
    k = rng.randint(2, 4)
    if not 1e-3 < abs(base.value) < 1e3:
        raise Rejected
    return Expr(f"(({base.sw})^{k})", f"(({base.bc})^{k})", f"(({base.qalc})^{k})", base.value ** k, True)


def expression(rng, depth):
    """Numbers, the four operations, functions and integer powers."""
    if depth <= 0 or rng.random() < 0.25:
        return number(rng)
    kind = rng.random()
    if kind < 0.6:
        e = combine(expression(rng, depth - 1), rng.choice("+-*/"), expression(rng, depth - 1))
    elif kind < 0.85:
        e = function(rng, depth)
    else:
        e = power(rng, depth)
    if not math.isfinite(e.value) or abs(e.value) > 1e15:
        raise Rejected
    return e


def arithmetic(rng, depth):
    """Plain arithmetic: numbers and the four operations."""
    if depth <= 0 or rng.random() < 0.2:
        return number(rng)
    return combine(arithmetic(rng, depth - 1), rng.choice("+-*/"), arithmetic(rng, depth - 1))


def draw(rng, plain):
    while True:
        try:
            depth = rng.randint(2, 4)
            e = arithmetic(rng, depth) if plain else expression(rng, depth)
        except (Rejected, OverflowError, ZeroDivisionError, ValueError):
            continue
        # A lone number is no work for anyone.
        if e.sw[0].isdigit() and e.is_atom:
            continue
        return e


# Sumwright symbol, GNU units name, size in the category's reference unit.
LENGTH = [("mm", "mm", 1e-3), ("cm", "cm", 1e-2), ("m", "m", 1.0), ("km", "km", 1e3),
          ("in", "in", 0.0254), ("ft", "ft", 0.3048), ("yd", "yd", 0.9144),
          ("f", "fathom", 1.8288), ("mi", "mi", 1609.344), ("nmi", "nmi", 1852.0),
          ("league", "league", 4828.032)]
TIME = [("ms", "ms", 1e-3), ("s", "s", 1.0), ("mn", "min", 60.0), ("hr", "hr", 3600.0),
        ("day", "day", 86400.0), ("wk", "wk", 604800.0)]
ANGLE = [("rad", "radian", 180 / math.pi), ("deg", "deg", 1.0), ("min", "arcmin", 1 / 60),
         ("sec", "arcsec", 1 / 3600), ("gr", "gon", 0.9)]
FORCE = [("N", "N", 1.0), ("kN", "kN", 1e3), ("kg", "kgf", 9.80665)]
BITS = [("b", "bit", 1.0), ("Kb", "kilobit", 1e3), ("B", "byte", 8.0),
        ("KB", "kibibyte", 8192.0), ("MB", "mebibyte", 8388608.0)]
# The unit each category is converted into, as sumwright-cli's --unit selects it.
CATEGORIES = [(LENGTH, "km"), (TIME, "hr"), (ANGLE, "deg"), (FORCE, "kN"), (BITS, "KB")]


def conversion(rng):
    units, target = rng.choice(CATEGORIES)
    symbol, name, size = rng.choice(units)
    target_name, target_size = next((n, s) for sym, n, s in units if sym == target)
    amount = number(rng)
    return (f"{amount.sw}'{symbol}'", f"{amount.sw} {name}", target_name, amount.value * size / target_size)


def main():
    outdir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    conversions = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    rng = random.Random(SEED)
    expressions = [draw(rng, plain=(i % 3 == 0)) for i in range(count)]
    for suffix, field in (("sumwright", "sw"), ("bc", "bc"), ("qalc", "qalc")):
        with open(f"{outdir}/{suffix}.txt", "w") as out:
            out.writelines(getattr(e, field) + "\n" for e in expressions)
    with open(f"{outdir}/expected.txt", "w") as out:
        out.writelines(f"{e.value!r}\n" for e in expressions)

    drawn = [conversion(rng) for _ in range(conversions)]
    with open(f"{outdir}/sumwright-units.txt", "w") as out:
        out.writelines(sw + "\n" for sw, _, _, _ in drawn)
    with open(f"{outdir}/sumwright-units.args", "w") as out:
        out.writelines(f"--unit\n{target}\n" for _, target in CATEGORIES)
    with open(f"{outdir}/units.txt", "w") as out:
        out.writelines(f"{have}\n{want}\n" for _, have, want, _ in drawn)
    with open(f"{outdir}/units-expected.txt", "w") as out:
        out.writelines(f"{value!r}\n" for _, _, _, value in drawn)


if __name__ == "__main__":
    main()
