#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random expressions of + - * / % \\ and parentheses, evaluated by sumwright-cli
and by a reference built on Python's decimal module: every operator computes
the exact value of its two 18-digit operands, rounded once to 18 significant
digits, half to even, within the range of the 80-bit extended type.

    exact_arithmetic_property.py CLI [COUNT] [SEED]

Exits 1 and prints the first disagreements when any line differs."""

import decimal
import random
import subprocess
import sys

from decimal import Decimal

DIGITS = 18
# Wide enough to hold any exact sum, product or remainder of two operands of
# the extended range without rounding.
EXACT = decimal.Context(prec=20000, Emax=10**6, Emin=-10**6, traps=[decimal.InvalidOperation])
ROUND = decimal.Context(prec=DIGITS, rounding=decimal.ROUND_HALF_EVEN, Emax=10**6, Emin=-10**6)
LARGEST = Decimal("1.18973149535723176502E4932")
SMALLEST = Decimal("3.6451995318824746025E-4951")
INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


class EvaluationError(Exception):
    pass


def in_range(value):
    """The value rounded to 18 digits, as the engine keeps it."""
    value = ROUND.plus(value)
    if abs(value) > LARGEST:
        raise EvaluationError("Result was too large")
    if value != 0 and abs(value) < SMALLEST:
        return Decimal(0)
    return value


def apply(op, a, b):
    if op in "/%\\" and b == 0:
        raise EvaluationError("Operation invalid on real numbers" if a == 0 else "Division by zero undefined")
    if op == "+":
        return in_range(EXACT.add(a, b))
    if op == "-":
        return in_range(EXACT.subtract(a, b))
    if op == "*":
        return in_range(EXACT.multiply(a, b))
    if op == "/":
        return in_range(ROUND.divide(a, b))
    if op == "%":
        # The remainder's sign follows a, as decimal's does; a quotient of
        # thousands of digits is fine in the exact context.
        return in_range(EXACT.remainder(a, b))
    quotient = EXACT.divide_int(a, b)
    if not INT64_MIN <= quotient <= INT64_MAX:
        raise EvaluationError("Operation invalid on real numbers")
    return in_range(quotient)


LEVEL = {"+": 1, "-": 1, "*": 2, "/": 2, "%": 2, "\\": 2}


def reduce_flat(values, operators):
    """Applies the operators by precedence, left to right within a level, in
    the order the engine applies them, so the first error is the same."""
    stack_values, stack_ops = [values[0]], []
    for op, value in zip(operators, values[1:]):
        while stack_ops and LEVEL[stack_ops[-1]] >= LEVEL[op]:
            right = stack_values.pop()
            stack_values.append(apply(stack_ops.pop(), stack_values.pop(), right))
        stack_ops.append(op)
        stack_values.append(value)
    while stack_ops:
        right = stack_values.pop()
        stack_values.append(apply(stack_ops.pop(), stack_values.pop(), right))
    return stack_values[0]


def evaluate(tree):
    """A tree is ("number", text) or ("group", [item, op, item, ...])."""
    if tree[0] == "number":
        return in_range(EXACT.plus(Decimal(tree[1])))
    items = tree[1]
    values = [evaluate(item) for item in items[0::2]]
    return reduce_flat(values, items[1::2])


def text_of(tree, outermost=True):
    if tree[0] == "number":
        return tree[1]
    inner = "".join(item if isinstance(item, str) else text_of(item, False) for item in tree[1])
    return inner if outermost else "(" + inner + ")"


def engine_text(value):
    """The engine's number text: 18 digits at most, trailing zeros dropped,
    fixed notation for decimal exponents from -4 to 17, else E notation."""
    if value == 0:
        return "0"
    sign, digits, exponent = value.as_tuple()
    digits = list(digits)
    while len(digits) > 1 and digits[-1] == 0:
        digits.pop()
        exponent += 1
    text = "".join(map(str, digits))
    adjusted = len(digits) - 1 + exponent
    minus = "-" if sign else ""
    if adjusted < -4 or adjusted > 17:
        mantissa = text[0] + ("." + text[1:] if len(text) > 1 else "")
        return f"{minus}{mantissa}E{adjusted}"
    if exponent >= 0:
        return minus + text + "0" * exponent
    point = len(text) + exponent
    if point <= 0:
        return minus + "0." + "0" * -point + text
    return minus + text[:point] + "." + text[point:]


def random_operand(rng):
    digits = rng.randint(1, DIGITS)
    mantissa = str(rng.randint(10 ** (digits - 1), 10**digits - 1))
    # Mostly everyday sizes, where the old binary noise showed; now and then
    # anywhere in the extended range.
    if rng.random() < 0.7:
        point = rng.randint(0, digits)
        if point == digits:
            return mantissa
        return (mantissa[:point] or "0") + "." + mantissa[point:]
    exponent = rng.randint(-4950 + digits, 4931 - digits)
    return mantissa[0] + ("." + mantissa[1:] if digits > 1 else "") + f"E{exponent}"


def random_tree(rng, depth):
    if depth == 0 or rng.random() < 0.3:
        return ("number", random_operand(rng))
    items = [random_tree(rng, depth - 1)]
    for _ in range(rng.randint(1, 3)):
        items.append(rng.choice("+-*/%" if rng.random() < 0.95 else "\\"))
        items.append(random_tree(rng, depth - 1))
    return ("group", items)


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20270103
    rng = random.Random(seed)
    expressions, expected = [], []
    while len(expressions) < count:
        tree = random_tree(rng, 3)
        if tree[0] == "number":
            continue
        expressions.append(text_of(tree))
        try:
            expected.append(engine_text(evaluate(tree)))
        except EvaluationError as error:
            expected.append(f"error: {error}")
    run = subprocess.run([cli], input="\n".join(expressions) + "\n", capture_output=True, text=True,
                         env={"LC_ALL": "C"}, timeout=120)
    got = run.stdout.splitlines()
    wrong = [(e, w, g) for e, w, g in zip(expressions, expected, got) if w != g]
    if len(got) != len(expressions):
        print(f"{len(got)} lines for {len(expressions)} expressions; stderr: {run.stderr[:500]}")
        return 1
    for expression, want, have in wrong[:20]:
        print(f"{expression}\n  reference:     {want}\n  sumwright-cli: {have}")
    errors = sum(w.startswith("error") for w in expected)
    print(f"{len(expressions) - len(wrong)} of {len(expressions)} agree ({errors} errors expected), seed {seed}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
