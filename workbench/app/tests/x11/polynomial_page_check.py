# SPDX-License-Identifier: GPL-3.0-or-later
"""The polynomial page under X11, as a person and a screen reader use it.

The page's controls are on the accessibility bus with their captions and at
their template positions; a product typed with the keyboard is computed by the
worker, its line, term count and raised-exponent text read back from the bus;
a long product pasted from the clipboard is stopped with the button; an empty
input answers its message.
    scripts/x11-check workbench/app/tests/x11/polynomial_page_check.py
"""
import desktop as d

def expect_at(what, node, origin, template):
    """The control stands where the template puts it (dialog units), within 3 pixels."""
    x, y, w, h = d.extents(node)
    tx, ty, tw, th = (round(v * 1.5) for v in template)
    actual = (x - origin[0], y - origin[1], w, h)
    if any(abs(a - t) > 3 for a, t in zip(actual, (tx, ty, tw, th))):
        d.fail('%s at %r, template %r' % (what, actual, (tx, ty, tw, th)))


def expect(what, read, wanted):
    d.expect_soon(what, wanted, read)


def named(app, role, name):
    return d.named(app, role, name)


def main():
    program = d.start()
    app = program.app
    input_label = '表达式输入'
    # The input is read by its label, not by the two lines of help that stand
    # between them, which label nothing.
    help_text = ('多项式的字母一律用小写，指数跟在字母后面，一律为正数，多项式之间用*分隔，'
                 '不要加括号，输入时不要留空格\n比如：a2-b2*x2y3-xy2，m2n-b3*xy'
                 '（编辑框中最多可输入5000个字符）')
    terms_label = '结果项数'
    note = '上面编辑框中的内容可直接参与计算（本模块支持后台计算）'
    d.show_page(program, 'polynomial', 'push button', '计算(P)')
    try:
        for role, name in [('label', input_label), ('label', help_text), ('label', terms_label),
                           ('label', note), ('push button', '计算(P)'), ('text', input_label),
                           ('text', terms_label)]:
            named(app, role, name)
        field = named(app, 'text', input_label)
        d.expect('the input is what its label labels', [field],
                 d.labelled_by(named(app, 'label', input_label)))
        d.expect('the help labels nothing', [], d.labelled_by(named(app, 'label', help_text)))
        terms = named(app, 'text', terms_label)
        button = named(app, 'push button', '计算(P)')
        label = named(app, 'label', input_label)
        lx, ly, _, _ = d.extents(label)
        origin = (lx - 18, ly - 6)  # the label stands at (12, 4)
        expect_at('the input', field, origin, (11, 42, 369, 53))
        expect_at('the compute button', button, origin, (11, 96, 40, 58))
        expect_at('the term count', terms, origin, (326, 143, 54, 9))
        texts = [n for n in d.shown_controls(app, 'text') if n.name not in (input_label,
                                                                              terms_label)]
        # The result line below the input and the rich edit below the note.
        line = min(texts, key=lambda n: abs(d.extents(n)[1] - origin[1] - 144))
        rich = min(texts, key=lambda n: abs(d.extents(n)[1] - origin[1] - 232))
        expect_at('the result line', line, origin, (53, 96, 327, 44))
        expect_at('the rich edit', rich, origin, (12, 155, 368, 88))

        d.fill(field, 'a2-b2*x2y3-xy2')
        d.click(button)
        expect('the product', lambda: d.text_of(line), 'a2x2y3-a2xy2-b2x2y3+b2xy2')
        expect('the term count', lambda: d.text_of(terms), '4')
        expect('the rich text', lambda: d.text_of(rich), 'a2x2y3 - a2xy2 - b2x2y3 + b2xy2')
        main_size = rich.queryText().getAttributeRun(0)[0]
        raised_size = rich.queryText().getAttributeRun(1)[0]
        d.expect('the exponent reads smaller than the letter', True, main_size != raised_size)

        long_product = '+'.join(['a'] * 1249) + '*' + '+'.join(['a'] * 1249)
        d.paste(field, long_product)
        whole = '1560001a2'

        def button_names():
            return [n.name for n in d.shown_controls(app, 'push button')
                    if n.name in ('计算(P)', '停止(S)')]
        # Compute, and stop it at once: the product takes milliseconds, so the
        # two presses of the focused button (Space) reach the program together
        # and the second one comes while the worker multiplies. Should the
        # product still win (the whole product is shown), the try is made
        # again.
        d.click(button)
        d.wait_for('the first product', lambda: d.text_of(line) == whole)
        d.wait_for('the button to have the keyboard', lambda: d.focused(button))
        stopped = False
        for _ in range(20):
            d.xdotool('key', '--delay', '1', 'space', 'space')
            d.wait_for('the compute button back', lambda: button_names() == ['计算(P)'])
            if d.wait_quietly(lambda: d.text_of(line) == whole, 0.5):
                continue
            stopped = True
            break
        expect('a stop caught while the product ran', lambda: stopped, True)
        d.expect_steady('the stopped product\'s old result emptied', '',
                        lambda: d.text_of(line))
        d.expect_steady('no message after a stop', [], lambda: d.message_boxes(app))

        d.fill(field, '')
        d.click(named(app, 'push button', '计算(P)'))
        d.answer_message_box(app, '请输入多项式。')
    except d.CheckFailed as failure:
        d.fail(str(failure))
    d.finish()


if __name__ == '__main__':
    main()
