"""Drives Mathloom's calculator page through the accessibility bus the way a
screen reader's user does: opens the page with its tool-bar button, clears it
with its C key, puts the focus in the input line, types an expression into the input line with the keyboard,
presses Enter and reads the result line. Started by run_on_bus.sh:
    run_on_bus.sh mathloom calculator_driver.py EXPRESSION...
prints "EXPRESSION = RESULT" for each expression."""

import sys

import pyatspi

from atspi_tree import application, find, find_all, press, press_key, text_of, type_keys, \
    wait_for

CALCULATOR_TIP = "可直接输入表达式进行计算的计算器，提供了丰富的函数"


def open_calculator(app):
    """The calculator page, opened with its tool-bar button; the press is
    answered before it runs, so the page is watched until it shows and the
    view has given it the focus."""
    press(find(find(app, "tool bar"), "push button", CALCULATOR_TIP))
    page = wait_for("the calculator page",
                    lambda: next((page for page in find_all(app, "panel")
                                  if find_all(page, "push button", "sqrt")), None))
    wait_for("the focus on the calculator page", lambda: any(
        a.getState().contains(pyatspi.STATE_FOCUSED) for a in find_all(page, "text") +
        find_all(page, "push button") + find_all(page, "list")))
    return page


def calculate(page, expression):
    """Types the expression, presses Enter and gives the result line's text."""
    input_line, result_line = find_all(page, "text")[:2]
    # The C key clears both lines; its press is answered before it runs, so
    # the lines are watched until they are empty.
    if text_of(input_line) or text_of(result_line):
        press(find(page, "push button", "C"))
        wait_for("the cleared lines", lambda: not text_of(input_line) and not text_of(result_line))
    input_line.queryComponent().grabFocus()
    wait_for("the focus in the input line",
             lambda: input_line.getState().contains(pyatspi.STATE_FOCUSED))
    type_keys(expression)
    try:
        wait_for(f"{expression!r} in the input line", lambda: text_of(input_line) == expression)
    except AssertionError as fault:
        raise AssertionError(f"{fault}; it holds {text_of(input_line)!r}") from None
    press_key("Return")
    return wait_for(f"the result of {expression!r}", lambda: text_of(result_line))


def main():
    app = application(sys.argv[1])
    page = open_calculator(app)
    for expression in sys.argv[2:]:
        print(f"{expression} = {calculate(page, expression)}")


if __name__ == "__main__":
    main()
