# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives Mathloom's calculator page as a screen reader's user does: opens the
page with its tool-bar button through the accessibility bus, clears it with
its C key, types an expression into the input line with the keyboard,
presses Enter and reads the result line through the bus. On its own:
    scripts/x11-check workbench/app/tests/x11/calculator_driver.py
prints the results of a few expressions; EXPRESSIONS in the environment
(separated by spaces) replaces them."""
import os
import sys

import desktop as d
import pyatspi

CALCULATOR_TIP = '可直接输入表达式进行计算的计算器，提供了丰富的函数'


press = d.press
named = d.wait_named


def tool_bar_button(app, tip):
    return named(named(app, 'tool bar', ''), 'push button', tip)


def open_calculator(app):
    """The calculator page once it shows and the view has given it the focus."""
    press(tool_bar_button(app, CALCULATOR_TIP))
    page = d.wait_for('the calculator page', lambda: next(
        (p for p in d.shown_controls(app, 'panel')
         if any(b.name == 'sqrt' for b in d.shown_controls(p, 'push button'))), None))
    d.wait_for('the focus on the calculator page', lambda: any(
        n.getState().contains(pyatspi.STATE_FOCUSED) for n in d.shown_controls(page)))
    return page


def calculate(page, expression):
    """Types the expression, presses Enter and gives the result line's text."""
    input_line, result_line = d.shown_controls(page, 'text')[:2]
    if d.text_of(input_line) or d.text_of(result_line):
        press(named(page, 'push button', 'C'))
        d.wait_for('the cleared lines',
                   lambda: not d.text_of(input_line) and not d.text_of(result_line))
    d.focus(input_line)
    d.type_text(expression)
    d.wait_for('%r in the input line' % expression, lambda: d.text_of(input_line) == expression)
    d.keys('Return')
    return d.wait_for('the result of %r' % expression, lambda: d.text_of(result_line))


def main():
    page = open_calculator(d.start().app)
    for expression in os.environ.get('EXPRESSIONS', '1+2*3 sqrt(16) 2^10').split():
        print('%s = %s' % (expression, calculate(page, expression)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
