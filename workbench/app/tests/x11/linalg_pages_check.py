# SPDX-License-Identifier: GPL-3.0-or-later
"""The matrix, determinant, linear-system and statistics pages under X11.

Each page's controls are on the accessibility bus with their captions, and
input typed with the keyboard or pasted from the clipboard, with clicks on the
buttons, gives the results and messages a user sees.
    scripts/x11-check workbench/app/tests/x11/linalg_pages_check.py
"""
import desktop as d

def expect_captions(app, page, captions):
    shown = {(n.getRoleName(), n.name) for n in d.shown_controls(app)}
    for role, name in captions:
        d.expect('%s: a %s %r on the bus' % (page, role, name), True, (role, name) in shown)


def expect(what, read, wanted):
    d.expect_soon(what, wanted, read)


def named(app, role, name):
    return d.named(app, role, name)


def list_lines(node):
    return [item.name for item in node]


def matrix_page(program):
    app = program.app
    prompt = '请在下面的编辑框中输入矩阵'
    d.show_page(program, 'matrix', 'text', prompt)
    expect_captions(app, 'matrix', [
        ('label', prompt), ('text', prompt), ('label', '名称：'), ('text', '名称：'),
        ('label', '尺寸：'), ('text', '尺寸：'), ('label', 'x'),
        ('push button', '添加(A)'), ('push button', '删除(D)'), ('check box', '自动转换格式'),
        ('panel', '矩阵运算'), ('label', '双目运算：'), ('combo box', '双目运算：'),
        ('push button', '+'), ('push button', '-'), ('push button', 'x'),
        ('label', '单目运算：'), ('combo box', '单目运算：'), ('push button', '求逆'),
        ('push button', '化为梯阵'), ('label', '矩阵的秩'), ('text', '矩阵的秩')])
    text, name = named(app, 'text', prompt), named(app, 'text', '名称：')
    # "尺寸： rows x columns": both fields read the size's caption, which
    # labels the two; the "x" between them labels nothing.
    sizes = d.all_named(app, 'text', '尺寸：')
    d.expect('matrix: two size fields', 2, len(sizes))
    rows, cols = sorted(sizes, key=lambda n: d.extents(n)[0])
    d.expect('matrix: the size caption labels both', sizes,
             d.labelled_by(named(app, 'label', '尺寸：')))
    d.expect('matrix: the x labels nothing', [], d.labelled_by(named(app, 'label', 'x')))
    add = named(app, 'push button', '添加(A)')

    def add_matrix(matrix_name, r, c, numbers, pasted=False):
        (d.paste if pasted else d.fill)(text, numbers)
        d.fill(name, matrix_name)
        d.fill(rows, r)
        d.fill(cols, c)
        d.click(add)

    add_matrix('A', '2', '2', '1 2 3 4')
    add_matrix('B', '2', '2', '10 20 30 40')
    add_matrix('W', '2', '3', '1 2 3 4 5 6')
    # "双目运算： A + B": both operands read the caption of the binary row.
    first, second = sorted(d.all_named(app, 'combo box', '双目运算：'),
                           key=lambda n: d.extents(n)[0])
    d.expect('matrix: the operands share their row', d.extents(first)[1], d.extents(second)[1])
    unary = named(app, 'combo box', '单目运算：')
    d.choose(first, 'A')
    d.choose(second, 'B')
    d.click(named(app, 'push button', '+'))
    expect('matrix: A + B', lambda: d.text_of(text), '11,22,\n33,44')
    expect('matrix: the name of A + B', lambda: d.text_of(name), 'Sum')
    d.click(named(app, 'push button', '-'))
    expect('matrix: A - B', lambda: d.text_of(text), '-9,-18,\n-27,-36')
    expect('matrix: the name of A - B', lambda: d.text_of(name), 'Sum')
    d.choose(second, 'W')
    d.click(named(app, 'push button', '+'))
    d.answer_message_box(app, '必须是同形状的矩阵才能相加')
    d.click(named(app, 'push button', 'x'))
    expect('matrix: A x W', lambda: (d.text_of(text), d.text_of(rows), d.text_of(cols)),
           ('9,12,15,\n19,26,33', '2', '3'))
    d.choose(unary, 'A')
    d.click(named(app, 'push button', '化为梯阵'))
    expect('matrix: the rank of A', lambda: d.text_of(named(app, 'text', '矩阵的秩')), '2')
    d.click(named(app, 'push button', '求逆'))
    expect('matrix: the inverse of A', lambda: d.text_of(text), '-2,1,\n1.5,-0.5')

    # Two pasted 100 x 100 matrices and their product, at once.
    ones = ' '.join(['2'] * 10000)
    add_matrix('P', '100', '100', ones, pasted=True)
    add_matrix('Q', '100', '100', ones, pasted=True)
    d.choose(first, 'P')
    d.choose(second, 'Q')
    d.click(named(app, 'push button', 'x'))

    def product_shape():
        lines = d.text_of(text).split('\n')
        return len(lines), lines[0].split(',')[:3]
    expect('matrix: the product of order 100', product_shape, (100, ['400', '400', '400']))


def determinant_page(program):
    app = program.app
    prompt = '请在下面的编辑框中输入行列式'
    d.show_page(program, 'determinant', 'text', prompt)
    expect_captions(app, 'determinant', [('label', prompt), ('text', prompt), ('label', '阶数'),
                                         ('text', '阶数'), ('push button', '求值(A)')])
    text, order = named(app, 'text', prompt), named(app, 'text', '阶数')
    value = named(app, 'text', '求值')
    d.fill(text, '0 1')
    d.keys('Return')
    d.type_text('1 0')
    d.fill(order, '2')
    d.click(named(app, 'push button', '求值(A)'))
    expect('determinant of 0 1 / 1 0', lambda: d.text_of(value), '-1')
    d.fill(text, '1 2 3 4 5 6 7 8')
    d.fill(order, '3')
    d.keys('Return')
    d.answer_message_box(app, '行列式元素输入错误，个数不正确。')
    expect('determinant after the refusal', lambda: d.text_of(value), '-1')


def linear_system_page(program):
    app = program.app
    prompt = '请在下面的编辑框中输入方程组的系数矩阵'
    d.show_page(program, 'linear system', 'text', prompt)
    expect_captions(app, 'linear system', [('label', prompt), ('text', prompt), ('label', '元数'),
                                           ('text', '元数'), ('push button', '解出(E)')])
    text, variables = named(app, 'text', prompt), named(app, 'text', '元数')
    solutions = d.shown_controls(app, 'list')[0]
    d.fill(text, '1 1 3')
    d.keys('Return')
    d.type_text('1 -1 1')
    d.fill(variables, '2')
    d.click(named(app, 'push button', '解出(E)'))
    expect('linear system x0 + x1 = 3, x0 - x1 = 1', lambda: list_lines(solutions), ['x0 = 2', 'x1 = 1'])
    eleven = '\n'.join(' '.join(['1' if i == j else '0' for j in range(11)] + [str(i)])
                       for i in range(11))
    d.paste(text, eleven)
    d.fill(variables, '11')
    d.keys('Return')
    expect('linear system of eleven variables', lambda: list_lines(solutions),
           ['x0 = 0', 'x1 = 1', 'x10 = 10'] + ['x%d = %d' % (i, i) for i in range(2, 10)])
    d.fill(variables, '0')
    d.click(named(app, 'push button', '解出(E)'))
    d.answer_message_box(app, '请输入元数。')


def statistics_page(program):
    app = program.app
    prompt = '请在下面的编辑框中输入要进行统计的数据'
    d.show_page(program, 'statistics', 'text', prompt)
    expect_captions(app, 'statistics', [('label', prompt), ('text', prompt),
                                        ('label', '统计计算'), ('combo box', '统计计算'),
                                        ('push button', '统计(S)')])
    labels = [n.name for n in d.shown_controls(app, 'label')]
    d.expect('statistics: the note label does not show "1"', False, '1' in labels)
    data, kind = named(app, 'text', prompt), named(app, 'combo box', '统计计算')
    compute = named(app, 'push button', '统计(S)')
    result = named(app, 'text', '统计')
    d.fill(data, '1 2 3 4')
    d.click(compute)
    expect('statistics with none chosen', lambda: d.text_of(result), '0')
    for item, value in [('累乘', '24'), ('几何平均数', '2.21336383940064'),
                        ('n-1标准差', '1.29099444873581')]:
        d.choose(kind, item)
        d.click(compute)
        expect('statistics: %s of 1 2 3 4' % item, lambda: d.text_of(result), value)
    d.fill(data, '5')
    d.choose(kind, '相对标准偏差')
    d.click(compute)
    expect('statistics: relative deviation of one number', lambda: d.text_of(result), '1.#QNAN')
    d.click(compute)  # the shown result is read back without a prompt
    d.expect_steady('statistics: no box after a result that is not a number', [],
                    lambda: d.message_boxes(app))
    numbers = '\n'.join(str(i % 1000) + '.5' for i in range(200000))
    d.paste(data, numbers)
    d.choose(kind, '最大数')
    d.click(compute)
    expect('statistics: the maximum of a pasted mebibyte', lambda: d.text_of(result), '999.5')
    d.fill(data, ',')
    d.click(compute)
    d.answer_message_box(app, '请输入要统计的数据。')


def main():
    program = d.start()
    for page in (matrix_page, determinant_page, linear_system_page, statistics_page):
        d.part(page.__name__, page, program)
    d.finish()


if __name__ == '__main__':
    main()
