// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/help/help_texts.h"

#include <algorithm>
#include <stdexcept>

namespace cli::help {

// Holds the help as data and turns it into text. Shared paragraphs on the input languages are
// built into kTopics, one entry for each command or group; TopicOf finds an entry by its command
// path, and Footer joins the group's paragraph, the command's own, its examples and its exit
// statuses. Columns and Wrapped lay out such text for a terminal, counting columns instead of
// bytes. The std::string constants and kTopics are built at startup in the order they stand, so a
// text must be defined above those that use it.
const char* const kProgramDescription =
    "Mathloom's calculator, calculus, series, user expressions, linear algebra, statistics, "
    "graph, polynomial and logic cores from the command line: each command runs the checks and "
    "the computation of its page and prints what the page shows. Input is read strictly: what "
    "the page would ignore, cut or guess (\"5!\" read as 5, \"2abc\" as 2, a count that "
    "leaves numbers over) is refused with the part quoted; --as-page, on every command, reads "
    "as the page does. Texts are read and printed in UTF-8. A text argument that is \"-\" or "
    "left out is read from standard input (at most 4 MiB); calc and custom take one line of it "
    "per result. Without a command, or calc without an expression, on a terminal: a prompt. "
    "Long integrals, sums and products show a progress bar on standard error when it is a "
    "terminal; Ctrl-C ends them at once. Run \"mathloom-cli COMMAND --help\" for the input "
    "language of a command and its examples.";

// Footer appends a topic's own statuses directly behind this text, so it has to end with a line
// break. The explanations all start in column 7, the place where Wrapped would continue a line
// such as "  0    a result".
const char* const kExitStatuses =
    "  0    a result, printed on standard output\n"
    "  1    the input was refused or could not be evaluated: the page's message is\n"
    "       printed on standard error (also when standard input cannot be read or\n"
    "       standard output cannot be written); for lines of standard input, when any\n"
    "       line was refused (its message names the line)\n"
    "  2    a usage error: an unknown command or option, a missing or malformed\n"
    "       argument, a value given both by an option and by position\n"
    "  130  interrupted by Ctrl-C\n";

namespace {

// The raw string needs its own delimiter: the text contains a parenthesis followed by a quote, as
// in "2(3+4)", which would end a plain raw string early. Labels are padded so that the
// explanations start in column 13. "precedence" fills its field up to a single space, so Wrapped
// would find no gap there and would continue that line under the label; keep it within the width.
constexpr const char* kExpressionLanguage =
    R"language(The expression language (at most 1023 characters):
  numbers    decimal, with an exponent after an e: 1.5, .5, 1e-5, 2.5e+3;
             no named constants and no exp: write 3.14159265358979 for pi
  operators  + - * / ^, parentheses, and "," between the arguments of a
             function
  precedence tightest first: functions, ^, /, *, a leading -, -, +; every
             operator groups from the left: 2^3^2 is 64, -2^2 is -4, 2*3/4 is
             2*(3/4), 8/2*2 is 8, 5-3+1 is 3
  signs      "-" is a sign only first or right after "(": write 2*(-3), not
             2*-3; "**" is no power, use "^"
  spaces     belong to the word they touch: "1 +2" is 3, "1 + 2" and "sin 30"
             are errors
  functions  sin cos tan cot (in the angle mode), arcsin arccos arctan arccot
             (always radians), ln, lg (base 10), log(BASE,X), abs, sqrt, floor,
             ceil, gcd(A,B), lcm(A,B) (positive numbers), ci(A,RATE,N) =
             A*(1+RATE)^N (N a positive whole number); 18 in all
  case       calc and its prompt read the line in lower case, so SIN(30) is
             sin(30) and 1E-5 is 1e-5; integral, derivative, sum, product and
             custom read only lower-case function names, x and exponent e
  strict     what the calculator page would not use is refused, quoted with
             its position: the rest of a number ("5!", "2x", "30°", "50%"),
             values side by side ("2(3+4)", "(1)(2)", "3,4", "sin(1,2)"), an
             empty line; --as-page reads as the page does: 5! is 5, 2(3+4) is 2
  errors     表达式输入错误 (input error, also for a text over 1023
             characters), 除数为零错误 (division by zero), 运算结果无意义
             (meaningless: outside a function's domain, not a number, infinite
             or subnormal), 左右括号不匹配 (unbalanced parentheses); each on
             standard error with status 1)language";

// Closes the language text of integral, derivative, sum and product. Being a std::string, it lets
// kTopics join it to a literal with +, which two plain literals do not allow.
const std::string kInXLanguage =
    R"(The expression is one in x, in the calculator's language (see mathloom-cli
calc --help), read in radians and strictly as calc reads it ("2x" is refused,
write 2*x); each x is replaced by its value written with six significant
digits, so a lower-case x only: X is an input error.)";

// Ends the texts of det, solve and stats, and is also copied into kGraphLanguage and
// kMatrixLanguage below, so it must stay above both. It has no line break at its end because
// Footer adds the blank line after a language text.
const std::string kNumberTextLanguage =
    R"(The numbers are separated by spaces, commas, full-width commas (，) or line
breaks. Each must be a decimal number as a whole: "2abc", "abc" and "[[1" are
refused, quoted with their position; with --as-page each is read as far as it
is a decimal number ("2abc" is 2, "abc" is 0), as the page reads it.)";

// Footer puts this before the text of each graph command, so those topics hold only what they add.
// The limit of 50 is written out here, while the command takes its limit from
// math::kMaxGraphNodes: a change there does not reach this text. The empty line at the end of the
// literal separates it from the paragraph on numbers.
const std::string kGraphLanguage =
    R"(The graph is its adjacency matrix: N x N numbers, row after row. The number in
row i, column j is the weight of the edge from node i to node j;
0 means no edge, and the diagonal holds 0. Nodes are numbered 0 to N - 1 (N at
most 50). --nodes is the node count N; without it N is inferred from how many
numbers there are, which must then be N x N exactly. With --nodes, more numbers
than N x N are refused (the page reads the first N x N).

)" + kNumberTextLanguage;

// Stands before the examples of every matrix command, whose own language texts are empty. The
// format it describes puts a comma after a row's last element too, except in the last row: a 2x3
// matrix prints as "1,2,3," and then "4,5,6". One of its lines is wider than 80 columns, which
// Wrapped breaks at its default width.
const std::string kMatrixLanguage =
    R"(Each matrix is its size ROWSxCOLS (at most 100x100) and exactly ROWS x COLS
elements in row order (with --as-page, as on the page, at least as many). Printed: the result's name, then the matrix, its elements joined by ","
and its rows by "," and a line break.

)" + kNumberTextLanguage;

// The text of the logic group. table, equiv and implies add nothing to it; cnf and dnf follow it
// with a paragraph on the form they print.
constexpr const char* kLogicLanguage =
    R"(The formula language (at most 999 characters, no spaces):
  variables  the capital letters A to Z
  ~          not          ^  and          v  or (a lower-case v)
  >          implies      -  if and only if   #  exclusive or
  ( )        grouping
  precedence ~ binds tightest and ^ binds tighter than v: ~A^B is (~A)^B, AvB^C
             is Av(B^C); between other connectives the first written applies
             first: A>B^C is (A>B)^C; a run of one connective groups from the
             right: A>B>C is A>(B>C)
  errors     公式输入错误。 (a character outside these, two variables or two
             connectives side by side, unbalanced parentheses), on standard
             error with status 1
  strict     values side by side, which the page reads as the last one (A~B is
             ~B), are refused; --as-page reads as the page does
Put "--" before a formula that starts with "-".)";

// Formulas of up to 18 variables always fit.
constexpr const char* kNormalFormBound =
    R"(A form longer than 16777216 characters (one of more than 18
variables may be) is refused with 主范式的长度超过16777216个字符，无法显示。)";

// Used by equiv and implies. Footer prints it either behind the common statuses or alone under the
// heading, so it must read well in both places and end with a line break.
constexpr const char* kQuietStatuses =
    "  with -q: 0 the answer is yes, 1 it is no or the formula was refused (its message\n"
    "  on standard error), 2 a usage error; nothing else is printed\n";

// The order is that of the manual page, a group before its commands. A path with a space needs an
// entry for its first word as well: Footer looks up "matrix" for "matrix sum", and TopicOf throws
// when it is not there. A field without text is "", not a null pointer, since Footer reads its
// first character. An example's third value is its exit status, 0 when left out. The vector is
// const, so references that TopicOf returns stay valid while the program runs.
const std::vector<Topic> kTopics = {
    {"calc",
     "evaluate an expression as the calculator's \"=\" does",
     kExpressionLanguage,
     "",
     {{"mathloom-cli calc '2^3^2'", "64"},
      {"mathloom-cli calc --angle degrees 'SIN(30)+log(2,8)*3'", "9.5"},
      {"mathloom-cli calc 'pi'", "表达式输入错误", 1},
      {"mathloom-cli calc '2(3+4)'", "表达式中有未能使用的部分：“(3+4)”（第 2 个字符）", 1},
      {"mathloom-cli calc --as-page '2(3+4)'", "2"},
      {"echo '2^10' | mathloom-cli calc", "1024"}}},
    {"integral",
     "definite integral of an expression in x by Romberg's method",
     R"(The integral from --lower to --upper of the expression in x: the Romberg table
grows a row at a time, up to --depth rows, until two diagonal values differ by
less than --precision; otherwise 所求的定积分在指定精度和深度下无意义. The
limits may follow the expression instead: integral EXPR LOWER UPPER; a limit
given both ways is a usage error.)"
     "\n\n" +
         kInXLanguage,
     "",
     {{"mathloom-cli integral --lower 0 --upper 1 'x^2'", "0.333333333333333"},
      {"mathloom-cli integral 'x^2' 0 1", "0.333333333333333"},
      {"mathloom-cli integral --lower 0 --upper 1 --depth 3 'x^4'",
       "所求的定积分在指定精度和深度下无意义", 1}}},
    {"derivative",
     "derivative of an expression in x at a point by central differences",
     R"(The derivative at --at of the expression in x: central difference quotients
with the step halved from --step, at most --depth of them, until two differ by
less than --precision; otherwise 所求的微分在指定精度和深度下无意义. The
point may follow the expression instead: derivative EXPR AT.)"
     "\n\n" +
         kInXLanguage,
     "",
     {{"mathloom-cli derivative --at 1 'x^3'", "3.00002499999996"},
      {"mathloom-cli derivative 'x^3' 1", "3.00002499999996"},
      {"mathloom-cli derivative --at 0 'sqrt(x)'", "运算结果无意义", 1}}},
    {"sum",
     "sum of a term in x over x = from, from + step, ... up to to",
     R"(The term is an expression in x, evaluated at x = --from, --from + --step, ...
while x is at most --to (x accumulates, so 0 to 1 by 0.1 gives eleven terms).
The step must be positive and large enough for x to reach --to. The range may
follow the term instead: sum TERM FROM TO [STEP]; a value given both ways is a
usage error.)"
     "\n\n" +
         kInXLanguage,
     "",
     {{"mathloom-cli sum --from 1 --to 10 x", "55"},
      {"mathloom-cli sum 'x^2' 1 10 3", "166"},
      {"mathloom-cli sum --from 1 --to 100 '1/x^2'", "1.63498390018489"},
      {"mathloom-cli sum --from -1 --to 1 '1/x'", "除数为零错误", 1}}},
    {"product",
     "product of a term in x over x = from, from + step, ... up to to",
     "The term and the range are read as for sum.\n\n" + kInXLanguage,
     "",
     {{"mathloom-cli product x 1 5", "120"},
      {"mathloom-cli product --from 1 --to 171 x", "运算结果无意义", 1}}},
    {"custom",
     "evaluate an expression whose parameters are single letters",
     R"(The expression is in the calculator's language, in radians; a letter that
stands alone (not inside a word such as sin) is a parameter, A and a the same
one. VALUES gives the parameters' values in alphabetical order of their
letters, separated by commas, spaces or full-width commas; at most 49, one for
each letter (with --as-page, as on the page, a letter without a value is 0 and
values beyond the letters are ignored). An "e" standing alone is a parameter
too, so exponents such as 1e-5 cannot be written here. VALUES "-" reads one
set of values per line of standard input and prints one result for each. With
--file and --name the expression is the one of that name in an expression
file (see mathloom-cli expressions --help), and VALUES is the only argument.)",
     "",
     {{"mathloom-cli custom 'b*x+a' '1 2 10'", "21"},
      {"mathloom-cli custom 'a/b' '1,0'", "除数为零错误", 1}}},
    {"expressions",
     "list the expressions of an expression file",
     R"(An expression file is what the user-expression page saves: the byte "~", the
count of expressions, then for each its name and its expression. Printed: one
line per expression, its name, a tab, the expression, in the file's order. A
file that the page refuses is refused with the page's message; of a file that
ends early the expressions read are printed before the message.)",
     "",
     {{"mathloom-cli expressions /nonexistent/list", "无法读取这个文件：No such file or directory",
       1}}},
    {"det",
     "the determinant of N x N numbers",
     R"(The N x N elements, row after row (N at most 100). --order is N; without it N
is inferred from how many numbers there are, which must then be N x N exactly.
With --order, more numbers than N x N are refused (the page reads the first).)"
     "\n\n" +
         kNumberTextLanguage,
     "",
     {{"mathloom-cli det '1 2 3 4'", "-2"},
      {"echo '2,0,0 0,3,0 0,0,4' | mathloom-cli det", "24"},
      {"mathloom-cli det --order 3 '1 2 3 4'", "行列式元素输入错误，个数不正确。", 1}}},
    {"solve",
     "a system of N linear equations in N variables",
     R"(N rows of N + 1 numbers (N at most 100): the coefficients of x0 ... x(N-1),
then the right-hand side. --vars is N; without it N is inferred from how many
numbers there are, which must then be N x (N + 1) exactly; with --vars, more
numbers are refused. The solution prints one line per variable, in the order
of the page's list.)"
     "\n\n" +
         kNumberTextLanguage,
     "",
     {{"mathloom-cli solve '1 1 3  1 -1 1'", "x0 = 2\nx1 = 1"},
      {"mathloom-cli solve '1 1 3  2 2 6'", "方程组无唯一解。", 1}}},
    {"matrix",
     "operations of the matrix page: sum, difference, product, echelon, inverse, reflow",
     kMatrixLanguage,
     "",
     {}},
    {"matrix sum",
     "A + B",
     "",
     "",
     {{"mathloom-cli matrix sum --a 1x2 --b 1x2 '5 5' '1 2'", "Sum\n6,7"}}},
    {"matrix difference",
     "A - B",
     "",
     "",
     {{"mathloom-cli matrix difference --a 1x2 --b 1x2 '5 5' '1 2'", "Difference\n4,3"}}},
    {"matrix product",
     "A x B",
     "",
     "",
     {{"mathloom-cli matrix product --a 2x2 --b 2x1 '1 2 3 4' '1 1'", "Product\n3,\n7"},
      {"mathloom-cli matrix product --a 2x2 --b 1x2 '1 2 3 4' '1 1'",
       "两矩阵相乘，必须第一个矩阵的列数等于第二个矩阵的行数。", 1}}},
    {"matrix echelon",
     "the reduced row echelon form of A, then its rank",
     "",
     "",
     {{"mathloom-cli matrix echelon --a 2x2 '1 2 2 4'", "Echelon\n1,2,\n0,0\n矩阵的秩: 1"}}},
    {"matrix inverse",
     "the inverse of A",
     "",
     "",
     {{"mathloom-cli matrix inverse --a 2x2 '2 0 0 4'", "R\n0.5,0,\n0,0.25"},
      {"mathloom-cli matrix inverse --a 2x2 '1 2 2 4'", "矩阵不可逆", 1}}},
    {"matrix reflow",
     "A's elements laid out as the page's automatic format does",
     "",
     "",
     {{"mathloom-cli matrix reflow --a 2x3 '1 2 3 4 5 6'", "1,2,3,\n4,5,6"}}},
    {"stats",
     "one of the ten statistics of a list of numbers",
     R"(Every number counts. --kind names the statistic, by name or by its number in
the page's list:
  0 max     1 min      2 sum     3 product    4 mean (arithmetic)
  5 geometric-mean     6 quadratic-mean      7 sample-stddev (divisor n - 1)
  8 relative-stddev (sample-stddev / mean)   9 stddev (divisor n))"
     "\n\n" +
         kNumberTextLanguage,
     "",
     {{"mathloom-cli stats --kind mean '1 2 3 4'", "2.5"},
      {"mathloom-cli stats --kind 7 '1 2 3 4'", "1.29099444873581"},
      {"mathloom-cli stats --kind max ''", "请输入要统计的数据。", 1}}},
    {"graph",
     "shortest path, critical path and minimum spanning tree of a graph",
     kGraphLanguage,
     "",
     {}},
    {"graph path",
     "the shortest path between two nodes: its length, then its route",
     "",
     "",
     {{"mathloom-cli graph path --from 0 --to 2 '0 4 1  4 0 2  1 2 0'", "最短路径长: 1\n0→2"},
      {"mathloom-cli graph path --from 0 --to 2 '0 1 0  1 0 0  0 0 0'",
       "最短路径长: -1\n这两点不连通"}}},
    {"graph critical",
     "the critical (longest) path length from the start node to a node, -1 when none",
     R"(The graph is read as directed; the start node is the one node without an
incoming edge.)",
     "",
     {{"mathloom-cli graph critical --to 2 '0 3 1  0 0 2  0 0 0'", "5"}}},
    {"graph mst",
     "a minimum spanning tree grown from node 0, as an adjacency matrix",
     "",
     "",
     {{"mathloom-cli graph mst '0 4 1  4 0 2  1 2 0'", "0,0,1,\n0,0,2,\n1,2,0"}}},
    {"poly",
     "multiply polynomials in several variables",
     R"(The input is the factors joined by "*": a2-b2*x2y3-xy2 is (a²-b²)(x²y³-xy²).
Each factor is a sum of terms: an optional sign, an optional coefficient, then
lower-case letters a to z, each with an optional exponent: 3a2b is 3a²b, -xy2 is
-xy², 7 is 7, "-" alone is -1. There are no parentheses, no "^" and no spaces;
a term holds at most 99 characters. An empty factor ("a+b*") is refused; the
page, and --as-page, read it as 0. So is a sign alone beside other terms ("a+",
which they read as a+1). Printed: the product on one line, the number
of its terms, then the product's picture in two rows, the exponents raised
above their letters.)",
     "",
     {{"mathloom-cli poly 'a+b*a-b'", "a2-b2\n结果项数: 2\n 2    2\na  - b "},
      {"mathloom-cli poly '(a+b)^2'", "表达式输入不正确。", 1}}},
    {"logic",
     "propositional logic: truth table, equivalence, implication, normal forms",
     kLogicLanguage,
     "",
     {}},
    {"logic table",
     "the truth table of a formula",
     "",
     "",
     {{"mathloom-cli logic table 'A>B'", "A  B  公式\n0  0    1\n0  1    1\n1  0    0\n1  1    1"},
      {"mathloom-cli logic table 'a^b'", "公式输入错误。", 1}}},
    {"logic equiv",
     "whether formula one is equivalent to formula two",
     "",
     kQuietStatuses,
     {{"mathloom-cli logic equiv 'A>B' '~AvB'", "两公式等价。"},
      {"mathloom-cli logic equiv -q 'A>B' 'B>A'", "", 1}}},
    {"logic implies",
     "whether formula one implies formula two",
     "",
     kQuietStatuses,
     {{"mathloom-cli logic implies 'A' 'A^B'", "公式一不蕴含公式二。"},
      {"mathloom-cli logic implies -q 'A^B' 'A'", "", 0}}},
    {"logic cnf",
     "the principal conjunctive normal form of a formula",
     R"(Printed: one maxterm for each assignment that makes the formula false, in
binary counting order, joined by "^"; a tautology has none and prints an empty
line. )" +
         std::string(kNormalFormBound),
     "",
     {{"mathloom-cli logic cnf 'A>B'", "(~AvB)"}}},
    {"logic dnf",
     "the principal disjunctive normal form of a formula",
     R"(Printed: one minterm for each assignment that makes the formula true, in
binary counting order, joined by "v"; a contradiction has none and prints an
empty line. )" +
         std::string(kNormalFormBound),
     "",
     {{"mathloom-cli logic dnf 'A#B'", "(~A^B)v(A^~B)"}}},
};

// Puts indent before every line of text and ends each with a line break, whether or not the last
// one had it: "Sum\n6,7" becomes two indented lines. A line break at the end of text adds no empty
// line, and an empty text adds nothing.
void AppendIndented(std::string& out, std::string_view text, std::string_view indent) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    out.append(indent).append(text.substr(0, end)).append("\n");
    // Without this break, end + 1 would wrap round to 0 for the last line, nothing would be
    // removed and the loop would never end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

// Decodes the UTF-8 by hand and adds up the width of each character. The text must begin at a
// character boundary, because the length of a character is taken from its first byte alone.
// "最短路径长: 1" is 13 columns: five wide characters and three narrow ones.
std::size_t Columns(std::string_view utf8) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The first byte tells the length: 表 begins with 0xE8, which is below 0xF0 but not below 0xE0,
    // so it has three bytes.
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the code bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. Each later byte then adds six bits. For 表 (E8 A1 A8) the code grows from 0x8 to 0x221
    // and then to 0x8868.
    char32_t code = bytes == 1 ? lead : lead & (0x3F >> (bytes - 1));
    // The second condition stops at the end of the text when its last character is cut short.
    for (std::size_t k = 1; k < bytes && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    // These ranges cover Hangul, the CJK blocks and full-width forms. The range from 0xFF00 stops
    // at 0xFF60 because half-width forms follow it. Signs outside the ranges, such as the arrow in
    // a route (U+2192), count as one column.
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6);
    columns += wide ? 2 : 1;
    i += bytes;
  }
  return columns;
}

// Takes the text line by line and copies a line that fits unchanged. A wider one is rebuilt word
// by word, with widths measured in columns. Cuts fall only at spaces, which are single bytes in
// UTF-8, so no character is split.
std::string Wrapped(std::string_view utf8, std::size_t width) {
  std::string out;
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    // The last line has no line break behind it, so everything is removed; end + 1 would be 0
    // there and the loop would not end.
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    // A line that fits keeps its inner and trailing spaces, and gets a line break only if it had
    // one.
    if (Columns(line) <= width) {
      out.append(line).append(end == std::string_view::npos ? "" : "\n");
      continue;
    }
    // Spaces are one byte and one column each, so this position is also a width. For a line of
    // nothing but spaces it is npos: the word loop below is skipped and the line comes out empty.
    const std::size_t indent = line.find_first_not_of(' ');
    std::size_t hang = indent;
    // Finds where the explanation behind a label starts. In "  numbers    decimal" the indent is
    // 2, the gap begins at 9 and the text at 13, so continued lines start in column 13.
    if (const std::size_t gap = line.find("  ", indent); gap != std::string_view::npos) {
      const std::size_t text = line.find_first_not_of(' ', gap);
      // A gap that ends at or beyond half the width is not taken for the end of a label, which
      // leaves continued lines more than half the width for their words. The position is a byte
      // offset, so it is converted to columns in case the label holds wide characters.
      if (text != std::string_view::npos && Columns(line.substr(0, text)) < width / 2)
        hang = Columns(line.substr(0, text));
    }
    // Words go onto the line while they fit; a word wider than a line stands alone.
    std::string current(line.substr(0, indent));
    // Keeps the break below from happening before the first word; otherwise a first word too wide
    // for the line would leave a line of indent alone above it.
    bool has_word = false;
    std::size_t i = indent;
    while (i < line.size()) {
      // The last word has no space behind it: find then gives npos, and min turns that into the
      // end of the line.
      const std::size_t word_end = std::min(line.find(' ', i), line.size());
      const std::string_view word = line.substr(i, word_end - i);
      std::size_t next = line.find_first_not_of(' ', word_end);
      if (next == std::string_view::npos) next = line.size();
      // The whole run of spaces is kept, so the gap between a label and its text survives when
      // both stay on one line.
      const std::string_view spaces = line.substr(word_end, next - word_end);
      // current already holds the spaces after its last word, so they count. With width 80 and 75
      // columns filled, a word of five columns still fits and one of six starts a new line.
      if (has_word && Columns(current) + Columns(word) > width) {
        while (current.ends_with(' ')) current.pop_back();
        out.append(current).append("\n");
        // The next word goes onto this new line without another check, which is how a word wider
        // than the line gets in and the loop still moves on.
        current.assign(hang, ' ');
      }
      // The spaces may run past the width, but they do no harm there: they are cut off before the
      // line is written.
      current.append(word).append(spaces);
      has_word = true;
      // next is the start of another word or the end of the line, so i always advances and each
      // pass begins at a word.
      i = next;
    }
    while (current.ends_with(' ')) current.pop_back();
    out.append(current).append("\n");
  }
  return out;
}

// Compares the full path as text, entry by entry, so "graph" does not match "graph path". The
// reference points into kTopics and needs no copy.
const Topic& TopicOf(std::string_view command) {
  for (const Topic& topic : kTopics) {
    if (command == topic.command) return topic;
  }
  // A path without an entry is an error in the program, not in the user's input, hence a
  // logic_error instead of a refusal.
  throw std::logic_error("no help topic for " + std::string(command));
}

const std::vector<Topic>& Topics() {
  return kTopics;
}

// Parts are set apart by empty lines, and a part with nothing to say is left out together with its
// heading. For "graph critical" the result is the graph group's text, the command's own paragraph,
// its example and then the statuses; for "graph" itself, which has no examples, the statuses
// follow the group's text directly.
std::string Footer(const Topic& topic, bool common_exit_statuses) {
  std::string out;
  // A command of a group reads its input as the group's help says.
  const std::string_view path = topic.command;
  // "matrix sum" has its space at position 6, which gives the group "matrix". A path without a
  // space is a group or a single command and has no text to take over.
  if (const std::size_t space = path.find(' '); space != std::string_view::npos)
    out.append(TopicOf(path.substr(0, space)).language).append("\n\n");
  if (!topic.language.empty()) out.append(topic.language).append("\n\n");
  if (!topic.examples.empty()) {
    out.append("Examples (each call, then what it prints):\n");
    for (const Example& example : topic.examples) {
      out.append("  ").append(example.call).append("\n");
      if (*example.output) AppendIndented(out, example.output, "      ");
      // A call that prints nothing shows its status even when that is 0, as "logic implies -q"
      // does; otherwise the example would seem to lack its result. For a call with output, status
      // 0 is taken for granted.
      if (example.status != 0 || !*example.output)
        out.append("      [status ").append(std::to_string(example.status)).append("]\n");
    }
    out.append("\n");
  }
  // With the common statuses asked for, the topic's own lines follow them under one heading.
  // Without them, the heading appears only if the topic has lines of its own.
  if (common_exit_statuses)
    out.append("Exit status:\n").append(kExitStatuses).append(topic.statuses);
  else if (*topic.statuses)
    out.append("Exit status:\n").append(topic.statuses);
  while (out.ends_with("\n\n")) out.pop_back();
  // The loop before this leaves at most one line break at the end. A topic that ends with its
  // examples, for instance, loses the empty line put after them.
  return out;
}

}  // namespace cli::help
