// The worked solution a dialog copies after a solve: in every dialog for one solve that
// converts a unit, both forms compared whole, plus a rounded answer, a rounded conversion, a
// value in standard form after a sign, a negative power of ten and a negative value, the law
// stated first and a quadratic written out; and when there is none to copy.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <optional>

#include "program_fixture.h"

namespace {

// One solve and the two texts its copy must give. The strings are written out separately and
// neither is derived from the other, so a change to the wording, the order of lines or the
// rounding has to be entered in both.
struct SolutionCase {
    // The texts here are in the form a user types, so "4,4e7" goes in where the expected strings
    // have 4,4·10⁷. The name inside it ends up in the name of the test.
    SolveCase solve;
    // "~" stands for the no-break space between a number and its unit.
    const char *plain;
    // The HTML table's cells row by row, as a word processor reads them: " | " between
    // cells, " / " for a line break, "^" where the cell above reaches down.
    const char *cells;
};

// The literals hold Cyrillic letters and superscripts as UTF-8, so they are decoded before the
// replacement. "200~г" becomes 200, U+00A0, г. Ordinary spaces stay ordinary, and the difference
// counts: Form18 expects a plain space in "100 %" within the formula but a no-break one in the
// result "80~%". The two look alike in a failure message. A literal "~" can't be expected through
// this function.
QString NoBreak(const char *text) { return QString::fromUtf8(text).replace('~', QChar(0x00A0)); }

// The cells of the first table of an HTML text, read by Qt's own HTML reader.
QString CellsOf(const QString &html) {
    // The document owns the frames and the table found below, so those pointers are good only
    // until this function returns. Only strings leave it.
    QTextDocument document;
    document.setHtml(html);
    QTextTable *table = nullptr;
    // Only the direct children of the root frame are tried, so a table nested in another one would
    // not be found by itself. The assignment in the condition leaves the pointer null when the
    // last frame tried is not a table.
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable *>(frame))) break;
    // A plain text is returned instead of a failed assertion, so the caller's comparison fails and
    // prints it beside the cells it expected.
    if (!table) return "no table";
    QStringList rows;
    // The loops go over grid positions, not over cells. A cell that spans several positions is
    // returned by cellAt for each of them, with row() and column() naming its top left corner.
    // Comparing that corner with r and c tells a cell's start from its continuation. The Form3
    // table is five rows by three columns.
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A cell reaching in from the left was already listed at its own column. The answer
            // has colspan 3, so at c = 1 and c = 2 its column() is still 0 and both are skipped,
            // which leaves one entry in that row. With this check before the one for rows, a cell
            // spanning both ways would give a single "^" for each further row.
            if (cell.column() != c) continue;
            // The solution cell of Form3 starts at row 1 and spans three rows. At r = 2 and r = 3
            // its row() is still 1, so each of those rows ends in "^". The expected text thereby
            // fixes the length of the span as well as the contents.
            if (cell.row() != r) {
                cells << "^";
                continue;
            }
            // The cursor is anchored at the start of the cell and its position moved to the end,
            // which selects the whole contents. An empty cell selects nothing and adds an empty
            // string, seen in the expected rows as two separators with only their spaces between
            // them.
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            // Qt keeps a <br> inside a paragraph as U+2028, which is the character replaced here.
            // Separate paragraphs would be divided by U+2029 instead; that is left as it is and so
            // would show up as a mismatch.
            cells << cursor.selectedText().replace(QChar::LineSeparator, " / ");
        }
        rows << cells.join(" | ");
    }
    return rows.join('\n');
}

// The first entry is also used by index in the tests further down, which need a dialog with a "q"
// and an "m" in г, so new cases must not go in front of it. In the plain form "СИ:" lists just the
// converted quantities and is left out when there are none, as in Form7; the table keeps its
// column in that case with empty cells. A quantity's number in "Дано:" keeps its size as entered:
// Form4 has 167000 there, while a computed 334000 is written 3,34·10⁵.
const SolutionCase kSolutions[] = {
    {{"Form3 Q from m in г",
      "Form3",
      {{"q", "4,4e7"}, {"m", "200"}},
      {{"m", "г"}},
      "Q",
      ""},
     R"(Дано:
q = 4,4·10⁷~Дж/кг
m = 200~г
СИ:
m = 0,2~кг
Найти:
Q — ?
Решение:
Q = q·m
Q = 4,4·10⁷~Дж/кг · 0,2~кг = 8,8·10⁶~Дж
Ответ: Q = 8,8·10⁶~Дж)",
     R"(Дано: | СИ: | Решение:
q = 4,4·10⁷~Дж/кг |  | Q = q·m / Q = 4,4·10⁷~Дж/кг · 0,2~кг = 8,8·10⁶~Дж
m = 200~г | 0,2~кг | ^
Найти: / Q — ? |  | ^
Ответ: Q = 8,8·10⁶~Дж)"},
    {{"Form4 λ from m in г",
      "Form4",
      {{"m", "500"}, {"Q", "167000"}},
      {{"m", "г"}},
      "λ",
      ""},
     R"(Дано:
m = 500~г
Q = 167000~Дж
СИ:
m = 0,5~кг
Найти:
λ — ?
Решение:
Q = λ·m
λ = Q/m
λ = 167000~Дж / 0,5~кг = 3,34·10⁵~Дж/кг
Ответ: λ = 3,34·10⁵~Дж/кг)",
     R"(Дано: | СИ: | Решение:
m = 500~г | 0,5~кг | Q = λ·m / λ = Q/m / λ = 167000~Дж / 0,5~кг = 3,34·10⁵~Дж/кг
Q = 167000~Дж |  | ^
Найти: / λ — ? |  | ^
Ответ: λ = 3,34·10⁵~Дж/кг)"},
    {{"Form5 Q from m in т",
      "Form5",
      {{"L", "2,3e6"}, {"m", "2"}},
      {{"m", "т"}},
      "Q",
      ""},
     R"(Дано:
L = 2,3·10⁶~Дж/кг
m = 2~т
СИ:
m = 2000~кг
Найти:
Q — ?
Решение:
Q = L·m
Q = 2,3·10⁶~Дж/кг · 2000~кг = 4,6·10⁹~Дж
Ответ: Q = 4,6·10⁹~Дж)",
     R"(Дано: | СИ: | Решение:
L = 2,3·10⁶~Дж/кг |  | Q = L·m / Q = 2,3·10⁶~Дж/кг · 2000~кг = 4,6·10⁹~Дж
m = 2~т | 2000~кг | ^
Найти: / Q — ? |  | ^
Ответ: Q = 4,6·10⁹~Дж)"},
    {{"Form6 I from t in мин",
      "Form6",
      {{"q", "120"}, {"t", "2"}},
      {{"t", "мин"}},
      "I",
      ""},
     R"(Дано:
q = 120~Кл
t = 2~мин
СИ:
t = 120~с
Найти:
I — ?
Решение:
I = q/t
I = 120~Кл / 120~с = 1~А
Ответ: I = 1~А)",
     R"(Дано: | СИ: | Решение:
q = 120~Кл |  | I = q/t / I = 120~Кл / 120~с = 1~А
t = 2~мин | 120~с | ^
Найти: / I — ? |  | ^
Ответ: I = 1~А)"},
    {{"Form7 A in кДж",
      "Form7",
      {{"q", "500"}, {"U", "1000"}},
      {{"A", "кДж"}},
      "A",
      ""},
     R"(Дано:
q = 500~Кл
U = 1000~В
Найти:
A — ?
Решение:
U = A/q
A = U·q
A = 1000~В · 500~Кл = 5·10⁵~Дж = 500~кДж
Ответ: A = 500~кДж)",
     R"(Дано: | СИ: | Решение:
q = 500~Кл |  | U = A/q / A = U·q / A = 1000~В · 500~Кл = 5·10⁵~Дж = 500~кДж
U = 1000~В |  | ^
Найти: / A — ? |  | ^
Ответ: A = 500~кДж)"},
    {{"Form8 I from R in кОм",
      "Form8",
      {{"U", "220"}, {"R", "2"}},
      {{"U", "В"}, {"R", "кОм"}},
      "I",
      ""},
     R"(Дано:
U = 220~В
R = 2~кОм
СИ:
R = 2000~Ом
Найти:
I — ?
Решение:
I = U/R
I = 220~В / 2000~Ом = 0,11~А
Ответ: I = 0,11~А)",
     R"(Дано: | СИ: | Решение:
U = 220~В |  | I = U/R / I = 220~В / 2000~Ом = 0,11~А
R = 2~кОм | 2000~Ом | ^
Найти: / I — ? |  | ^
Ответ: I = 0,11~А)"},
    {{"Form9 R from l in см",
      "Form9",
      {{"ρ", "0,017"}, {"L", "200"}, {"S", "0,5"}},
      {{"L", "см"}, {"S", "мм^2"}},
      "R",
      ""},
     R"(Дано:
ρ = 0,017~Ом·мм²/м
l = 200~см
S = 0,5~мм²
СИ:
l = 2~м
Найти:
R — ?
Решение:
R = ρ·l/S
R = 0,017~Ом·мм²/м · 2~м / 0,5~мм² = 0,068~Ом
Ответ: R = 0,068~Ом)",
     R"(Дано: | СИ: | Решение:
ρ = 0,017~Ом·мм²/м |  | R = ρ·l/S / R = 0,017~Ом·мм²/м · 2~м / 0,5~мм² = 0,068~Ом
l = 200~см | 2~м | ^
S = 0,5~мм² |  | ^
Найти: / R — ? |  | ^
Ответ: R = 0,068~Ом)"},
    {{"Form10 P from A in кДж",
      "Form10",
      {{"A", "2"}, {"t", "10"}},
      {{"A", "кДж"}, {"t", "сек"}},
      "P",
      ""},
     R"(Дано:
A = 2~кДж
t = 10~с
СИ:
A = 2000~Дж
Найти:
P — ?
Решение:
P = A/t
P = 2000~Дж / 10~с = 200~Вт
Ответ: P = 200~Вт)",
     R"(Дано: | СИ: | Решение:
A = 2~кДж | 2000~Дж | P = A/t / P = 2000~Дж / 10~с = 200~Вт
t = 10~с |  | ^
Найти: / P — ? |  | ^
Ответ: P = 200~Вт)"},
    {{"Form11 A from t in мин",
      "Form11",
      {{"U", "5"}, {"I", "2"}, {"t", "1"}},
      {{"U", "В"}, {"I", "А"}, {"t", "мин"}},
      "A",
      ""},
     R"(Дано:
U = 5~В
I = 2~А
t = 1~мин
СИ:
t = 60~с
Найти:
A — ?
Решение:
A = U·I·t
A = 5~В · 2~А · 60~с = 600~Дж
Ответ: A = 600~Дж)",
     R"(Дано: | СИ: | Решение:
U = 5~В |  | A = U·I·t / A = 5~В · 2~А · 60~с = 600~Дж
I = 2~А |  | ^
t = 1~мин | 60~с | ^
Найти: / A — ? |  | ^
Ответ: A = 600~Дж)"},
    {{"Form12 I in кА by the square root",
      "Form12",
      {{"R", "4"}, {"t", "25"}, {"Q", "400"}},
      {{"I", "кА"}, {"R", "Ом"}, {"t", "сек"}},
      "I",
      ""},
     R"(Дано:
R = 4~Ом
t = 25~с
Q = 400~Дж
Найти:
I — ?
Решение:
Q = I²·R·t
I = √(Q/(R·t))
I = √(400~Дж / (4~Ом · 25~с)) = 2~А = 0,002~кА
Ответ: I = 0,002~кА)",
     R"(Дано: | СИ: | Решение:
R = 4~Ом |  | Q = I²·R·t / I = √(Q/(R·t)) / I = √(400~Дж / (4~Ом · 25~с)) = 2~А = 0,002~кА
t = 25~с |  | ^
Q = 400~Дж |  | ^
Найти: / I — ? |  | ^
Ответ: I = 0,002~кА)"},
    {{"Form13 a from v in кмч",
      "Form13",
      {{"V", "72"}, {"V0", "0"}, {"t", "10"}},
      {{"V", "км/ч"}, {"V0", "м/с"}, {"t", "с"}},
      "a",
      ""},
     R"(Дано:
v = 72~км/ч
v₀ = 0~м/с
t = 10~с
СИ:
v = 20~м/с
Найти:
a — ?
Решение:
a = (v − v₀)/t
a = (20~м/с − 0~м/с) / 10~с = 2~м/с²
Ответ: a = 2~м/с²)",
     R"(Дано: | СИ: | Решение:
v = 72~км/ч | 20~м/с | a = (v − v₀)/t / a = (20~м/с − 0~м/с) / 10~с = 2~м/с²
v₀ = 0~м/с |  | ^
t = 10~с |  | ^
Найти: / a — ? |  | ^
Ответ: a = 2~м/с²)"},
    {{"Form14 a from F in КН",
      "Form14",
      {{"F", "2"}, {"m", "500"}},
      {{"F", "КН"}, {"m", "кг"}},
      "a",
      ""},
     R"(Дано:
F = 2~КН
m = 500~кг
СИ:
F = 2000~Н
Найти:
a — ?
Решение:
a = F/m
a = 2000~Н / 500~кг = 4~м/с²
Ответ: a = 4~м/с²)",
     R"(Дано: | СИ: | Решение:
F = 2~КН | 2000~Н | a = F/m / a = 2000~Н / 500~кг = 4~м/с²
m = 500~кг |  | ^
Найти: / a — ? |  | ^
Ответ: a = 4~м/с²)"},
    {{"Form15 v in кмч by the square root",
      "Form15",
      {{"a", "2"}, {"r", "50"}},
      {{"v", "км/ч"}, {"r", "м"}},
      "v",
      ""},
     R"(Дано:
a = 2~м/с²
r = 50~м
Найти:
v — ?
Решение:
a = v²/r
v = √(a·r)
v = √(2~м/с² · 50~м) = 10~м/с = 36~км/ч
Ответ: v = 36~км/ч)",
     R"(Дано: | СИ: | Решение:
a = 2~м/с² |  | a = v²/r / v = √(a·r) / v = √(2~м/с² · 50~м) = 10~м/с = 36~км/ч
r = 50~м |  | ^
Найти: / v — ? |  | ^
Ответ: v = 36~км/ч)"},
    {{"Form16 p from v in кмч and m in г",
      "Form16",
      {{"V", "36"}, {"m", "500"}},
      {{"V", "км/ч"}, {"m", "г"}},
      "p",
      ""},
     R"(Дано:
v = 36~км/ч
m = 500~г
СИ:
v = 10~м/с
m = 0,5~кг
Найти:
p — ?
Решение:
p = m·v
p = 0,5~кг · 10~м/с = 5~кг·м/с
Ответ: p = 5~кг·м/с)",
     R"(Дано: | СИ: | Решение:
v = 36~км/ч | 10~м/с | p = m·v / p = 0,5~кг · 10~м/с = 5~кг·м/с
m = 500~г | 0,5~кг | ^
Найти: / p — ? |  | ^
Ответ: p = 5~кг·м/с)"},
    {{"Form17 Q of water heated, in кДж",
      "Form17",
      {{"c", "4200"}, {"m", "200"}, {"t1", "20"}, {"t2", "100"}},
      {{"Q", "кДж"}, {"m", "г"}},
      "Q",
      ""},
     R"(Дано:
c = 4200~Дж/(кг·°С)
m = 200~г
t₁ = 20~°С
t₂ = 100~°С
СИ:
m = 0,2~кг
Найти:
Q — ?
Решение:
Q = c·m·(t₂ − t₁)
Q = 4200~Дж/(кг·°С) · 0,2~кг · (100~°С − 20~°С) = 6,72·10⁴~Дж = 67,2~кДж
Ответ: Q = 67,2~кДж)",
     R"(Дано: | СИ: | Решение:
c = 4200~Дж/(кг·°С) |  | Q = c·m·(t₂ − t₁) / Q = 4200~Дж/(кг·°С) · 0,2~кг · (100~°С − 20~°С) = 6,72·10⁴~Дж = 67,2~кДж
m = 200~г | 0,2~кг | ^
t₁ = 20~°С |  | ^
t₂ = 100~°С |  | ^
Найти: / Q — ? |  | ^
Ответ: Q = 67,2~кДж)"},
    {{"Form18 η of a kettle from works in кДж",
      "Form18",
      {{"Ap", "336"}, {"Az", "420"}},
      {{"Ap", "кДж"}, {"Az", "кДж"}},
      "η",
      ""},
     R"(Дано:
Aп = 336~кДж
Aз = 420~кДж
СИ:
Aп = 3,36·10⁵~Дж
Aз = 4,2·10⁵~Дж
Найти:
η — ?
Решение:
η = Aп/Aз·100 %
η = 3,36·10⁵~Дж / (4,2·10⁵~Дж) · 100 % = 80~%
Ответ: η = 80~%)",
     R"(Дано: | СИ: | Решение:
Aп = 336~кДж | 3,36·10⁵~Дж | η = Aп/Aз·100 % / η = 3,36·10⁵~Дж / (4,2·10⁵~Дж) · 100 % = 80~%
Aз = 420~кДж | 4,2·10⁵~Дж | ^
Найти: / η — ? |  | ^
Ответ: η = 80~%)"},
    {{"Form19 R in кОм of resistors in series",
      "Form19",
      {{"R1", "2"}, {"R2", "500"}},
      {{"R", "кОм"}, {"R1", "кОм"}, {"R2", "Ом"}},
      "R",
      ""},
     R"(Дано:
R₁ = 2~кОм
R₂ = 500~Ом
СИ:
R₁ = 2000~Ом
Найти:
R — ?
Решение:
R = R₁ + R₂
R = 2000~Ом + 500~Ом = 2500~Ом = 2,5~кОм
Ответ: R = 2,5~кОм)",
     R"(Дано: | СИ: | Решение:
R₁ = 2~кОм | 2000~Ом | R = R₁ + R₂ / R = 2000~Ом + 500~Ом = 2500~Ом = 2,5~кОм
R₂ = 500~Ом |  | ^
Найти: / R — ? |  | ^
Ответ: R = 2,5~кОм)"},
    {{"Form20 R of resistors in кОм in parallel",
      "Form20",
      {{"R1", "2"}, {"R2", "3"}},
      {{"R", "Ом"}, {"R1", "кОм"}, {"R2", "кОм"}},
      "R",
      ""},
     R"(Дано:
R₁ = 2~кОм
R₂ = 3~кОм
СИ:
R₁ = 2000~Ом
R₂ = 3000~Ом
Найти:
R — ?
Решение:
1/R = 1/R₁ + 1/R₂
R = R₁·R₂/(R₁ + R₂)
R = 2000~Ом · 3000~Ом / (2000~Ом + 3000~Ом) = 1200~Ом
Ответ: R = 1200~Ом)",
     R"(Дано: | СИ: | Решение:
R₁ = 2~кОм | 2000~Ом | 1/R = 1/R₁ + 1/R₂ / R = R₁·R₂/(R₁ + R₂) / R = 2000~Ом · 3000~Ом / (2000~Ом + 3000~Ом) = 1200~Ом
R₂ = 3~кОм | 3000~Ом | ^
Найти: / R — ? |  | ^
Ответ: R = 1200~Ом)"},
    {{"Form21 P of a torch bulb from I in мА",
      "Form21",
      {{"U", "3,5"}, {"I", "280"}},
      {{"P", "Вт"}, {"U", "В"}, {"I", "мА"}},
      "P",
      ""},
     R"(Дано:
U = 3,5~В
I = 280~мА
СИ:
I = 0,28~А
Найти:
P — ?
Решение:
P = U·I
P = 3,5~В · 0,28~А = 0,98~Вт
Ответ: P = 0,98~Вт)",
     R"(Дано: | СИ: | Решение:
U = 3,5~В |  | P = U·I / P = 3,5~В · 0,28~А = 0,98~Вт
I = 280~мА | 0,28~А | ^
Найти: / P — ? |  | ^
Ответ: P = 0,98~Вт)"},
    {{"Form22 D of a lens of 20 см",
      "Form22",
      {{"F", "20"}},
      {{"F", "см"}},
      "D",
      ""},
     R"(Дано:
F = 20~см
СИ:
F = 0,2~м
Найти:
D — ?
Решение:
D = 1/F
D = 1 / 0,2~м = 5~дптр
Ответ: D = 5~дптр)",
     R"(Дано: | СИ: | Решение:
F = 20~см | 0,2~м | D = 1/F / D = 1 / 0,2~м = 5~дптр
Найти: / D — ? |  | ^
Ответ: D = 5~дптр)"},
    {{"Form23 f in см of a candle's image",
      "Form23",
      {{"F", "20"}, {"d", "30"}},
      {{"F", "см"}, {"d", "см"}, {"f", "см"}},
      "f",
      ""},
     R"(Дано:
F = 20~см
d = 30~см
СИ:
F = 0,2~м
d = 0,3~м
Найти:
f — ?
Решение:
1/F = 1/d + 1/f
f = F·d/(d − F)
f = 0,2~м · 0,3~м / (0,3~м − 0,2~м) = 0,6~м = 60~см
Ответ: f = 60~см)",
     R"(Дано: | СИ: | Решение:
F = 20~см | 0,2~м | 1/F = 1/d + 1/f / f = F·d/(d − F) / f = 0,2~м · 0,3~м / (0,3~м − 0,2~м) = 0,6~м = 60~см
d = 30~см | 0,3~м | ^
Найти: / f — ? |  | ^
Ответ: f = 60~см)"},
    {{"Form24 s in км of a car from v in кмч and t in мин",
      "Form24",
      {{"v", "72"}, {"t", "10"}},
      {{"s", "км"}, {"v", "км/ч"}, {"t", "мин"}},
      "s",
      ""},
     R"(Дано:
v = 72~км/ч
t = 10~мин
СИ:
v = 20~м/с
t = 600~с
Найти:
s — ?
Решение:
s = v·t
s = 20~м/с · 600~с = 1,2·10⁴~м = 12~км
Ответ: s = 12~км)",
     R"(Дано: | СИ: | Решение:
v = 72~км/ч | 20~м/с | s = v·t / s = 20~м/с · 600~с = 1,2·10⁴~м = 12~км
t = 10~мин | 600~с | ^
Найти: / s — ? |  | ^
Ответ: s = 12~км)"},
    {{"Form25 v in кмч of a car speeding up from v0 in кмч",
      "Form25",
      {{"v0", "36"}, {"a", "0,5"}, {"t", "20"}},
      {{"v", "км/ч"}, {"v0", "км/ч"}, {"t", "с"}},
      "v",
      ""},
     R"(Дано:
v₀ = 36~км/ч
a = 0,5~м/с²
t = 20~с
СИ:
v₀ = 10~м/с
Найти:
v — ?
Решение:
v = v₀ + a·t
v = 10~м/с + 0,5~м/с² · 20~с = 20~м/с = 72~км/ч
Ответ: v = 72~км/ч)",
     R"(Дано: | СИ: | Решение:
v₀ = 36~км/ч | 10~м/с | v = v₀ + a·t / v = 10~м/с + 0,5~м/с² · 20~с = 20~м/с = 72~км/ч
a = 0,5~м/с² |  | ^
t = 20~с |  | ^
Найти: / v — ? |  | ^
Ответ: v = 72~км/ч)"},
    {{"Form26 t by the quadratic from v0 in кмч",
      "Form26",
      {{"s", "36"}, {"v0", "18"}, {"a", "2"}},
      {{"s", "м"}, {"v0", "км/ч"}, {"t", "с"}},
      "t",
      ""},
     R"(Дано:
s = 36~м
v₀ = 18~км/ч
a = 2~м/с²
СИ:
v₀ = 5~м/с
Найти:
t — ?
Решение:
s = v₀·t + a·t²/2
a·t²/2 + v₀·t − s = 0
t = (√(v₀² + 2·a·s) − v₀)/a
t = (√((5~м/с)² + 2 · 2~м/с² · 36~м) − 5~м/с) / 2~м/с² = 4~с
Ответ: t = 4~с)",
     R"(Дано: | СИ: | Решение:
s = 36~м |  | s = v₀·t + a·t²/2 / a·t²/2 + v₀·t − s = 0 / t = (√(v₀² + 2·a·s) − v₀)/a / t = (√((5~м/с)² + 2 · 2~м/с² · 36~м) − 5~м/с) / 2~м/с² = 4~с
v₀ = 18~км/ч | 5~м/с | ^
a = 2~м/с² |  | ^
Найти: / t — ? |  | ^
Ответ: t = 4~с)"},
    {{"Form26 t of uniform motion by s over v0",
      "Form26",
      {{"s", "100"}, {"v0", "5"}, {"a", "0"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}},
      "t",
      ""},
     R"(Дано:
s = 100~м
v₀ = 5~м/с
a = 0~м/с²
Найти:
t — ?
Решение:
s = v₀·t + a·t²/2
t = s/v₀
t = 100~м / 5~м/с = 20~с
Ответ: t = 20~с)",
     R"(Дано: | СИ: | Решение:
s = 100~м |  | s = v₀·t + a·t²/2 / t = s/v₀ / t = 100~м / 5~м/с = 20~с
v₀ = 5~м/с |  | ^
a = 0~м/с² |  | ^
Найти: / t — ? |  | ^
Ответ: t = 20~с)"},
    {{"Form27 F between ships with the constant given",
      "Form27",
      {{"m1", "50000"}, {"m2", "50000"}, {"r", "1"}},
      {{"m1", "т"}, {"m2", "т"}, {"r", "км"}},
      "F",
      ""},
     R"(Дано:
m₁ = 50000~т
m₂ = 50000~т
r = 1~км
G = 6,67·10⁻¹¹~Н·м²/кг²
СИ:
m₁ = 5·10⁷~кг
m₂ = 5·10⁷~кг
r = 1000~м
Найти:
F — ?
Решение:
F = G·m₁·m₂/r²
F = 6,67·10⁻¹¹~Н·м²/кг² · (5·10⁷~кг) · (5·10⁷~кг) / (1000~м)² ≈ 0,167~Н
Ответ: F ≈ 0,167~Н)",
     R"(Дано: | СИ: | Решение:
m₁ = 50000~т | 5·10⁷~кг | F = G·m₁·m₂/r² / F = 6,67·10⁻¹¹~Н·м²/кг² · (5·10⁷~кг) · (5·10⁷~кг) / (1000~м)² ≈ 0,167~Н
m₂ = 50000~т | 5·10⁷~кг | ^
r = 1~км | 1000~м | ^
G = 6,67·10⁻¹¹~Н·м²/кг² |  | ^
Найти: / F — ? |  | ^
Ответ: F ≈ 0,167~Н)"},
    {{"Form28 F of an apple from m in г",
      "Form28",
      {{"m", "200"}, {"g", "9,8"}},
      {{"m", "г"}},
      "F",
      ""},
     R"(Дано:
m = 200~г
g = 9,8~Н/кг
СИ:
m = 0,2~кг
Найти:
F — ?
Решение:
F = m·g
F = 0,2~кг · 9,8~Н/кг = 1,96~Н
Ответ: F = 1,96~Н)",
     R"(Дано: | СИ: | Решение:
m = 200~г | 0,2~кг | F = m·g / F = 0,2~кг · 9,8~Н/кг = 1,96~Н
g = 9,8~Н/кг |  | ^
Найти: / F — ? |  | ^
Ответ: F = 1,96~Н)"},
    {{"Form29 v in кмч of a car by the root",
      "Form29",
      {{"Ek", "200"}, {"m", "1"}},
      {{"Ek", "кДж"}, {"m", "т"}, {"v", "км/ч"}},
      "v",
      ""},
     R"(Дано:
Eк = 200~кДж
m = 1~т
СИ:
Eк = 2·10⁵~Дж
m = 1000~кг
Найти:
v — ?
Решение:
Eк = m·v²/2
v = √(2·Eк/m)
v = √(2 · (2·10⁵~Дж) / 1000~кг) = 20~м/с = 72~км/ч
Ответ: v = 72~км/ч)",
     R"(Дано: | СИ: | Решение:
Eк = 200~кДж | 2·10⁵~Дж | Eк = m·v²/2 / v = √(2·Eк/m) / v = √(2 · (2·10⁵~Дж) / 1000~кг) = 20~м/с = 72~км/ч
m = 1~т | 1000~кг | ^
Найти: / v — ? |  | ^
Ответ: v = 72~км/ч)"},
    {{"Form30 Ep of a book from m in г and h in см",
      "Form30",
      {{"m", "400"}, {"g", "9,8"}, {"h", "80"}},
      {{"Ep", "Дж"}, {"m", "г"}, {"h", "см"}},
      "Ep",
      ""},
     R"(Дано:
m = 400~г
g = 9,8~Н/кг
h = 80~см
СИ:
m = 0,4~кг
h = 0,8~м
Найти:
Eп — ?
Решение:
Eп = m·g·h
Eп = 0,4~кг · 9,8~Н/кг · 0,8~м ≈ 3,14~Дж
Ответ: Eп ≈ 3,14~Дж)",
     R"(Дано: | СИ: | Решение:
m = 400~г | 0,4~кг | Eп = m·g·h / Eп = 0,4~кг · 9,8~Н/кг · 0,8~м ≈ 3,14~Дж
g = 9,8~Н/кг |  | ^
h = 80~см | 0,8~м | ^
Найти: / Eп — ? |  | ^
Ответ: Eп ≈ 3,14~Дж)"},
    {{"Form31 T from ν in кГц",
      "Form31",
      {{"ν", "0,5"}},
      {{"ν", "кГц"}},
      "T",
      ""},
     R"(Дано:
ν = 0,5~кГц
СИ:
ν = 500~Гц
Найти:
T — ?
Решение:
T = 1/ν
T = 1 / 500~Гц = 0,002~с
Ответ: T = 0,002~с)",
     R"(Дано: | СИ: | Решение:
ν = 0,5~кГц | 500~Гц | T = 1/ν / T = 1 / 500~Гц = 0,002~с
Найти: / T — ? |  | ^
Ответ: T = 0,002~с)"},
    // A value in standard form after "/" stands in brackets.
    {{"Form31 T from ν in кГц in standard form",
      "Form31",
      {{"ν", "100"}},
      {{"ν", "кГц"}},
      "T",
      ""},
     R"(Дано:
ν = 100~кГц
СИ:
ν = 1·10⁵~Гц
Найти:
T — ?
Решение:
T = 1/ν
T = 1 / (1·10⁵~Гц) = 1·10⁻⁵~с
Ответ: T = 1·10⁻⁵~с)",
     R"(Дано: | СИ: | Решение:
ν = 100~кГц | 1·10⁵~Гц | T = 1/ν / T = 1 / (1·10⁵~Гц) = 1·10⁻⁵~с
Найти: / T — ? |  | ^
Ответ: T = 1·10⁻⁵~с)"},
    // A conversion of more than three significant digits is stated rounded, with "≈".
    {{"Form24 s of a walk in кмч, converted with ≈",
      "Form24",
      {{"v", "0,7"}, {"t", "1"}},
      {{"s", "м"}, {"v", "км/ч"}, {"t", "ч"}},
      "s",
      ""},
     R"(Дано:
v = 0,7~км/ч
t = 1~ч
СИ:
v ≈ 0,194~м/с
t = 3600~с
Найти:
s — ?
Решение:
s = v·t
s = 0,194~м/с · 3600~с = 700~м
Ответ: s = 700~м)",
     R"(Дано: | СИ: | Решение:
v = 0,7~км/ч | ≈ 0,194~м/с | s = v·t / s = 0,194~м/с · 3600~с = 700~м
t = 1~ч | 3600~с | ^
Найти: / s — ? |  | ^
Ответ: s = 700~м)"},
    {{"Form32 λ of sound in см",
      "Form32",
      {{"v", "340"}, {"T", "0,001"}},
      {{"λ", "см"}},
      "λ",
      ""},
     R"(Дано:
v = 340~м/с
T = 0,001~с
Найти:
λ — ?
Решение:
λ = v·T
λ = 340~м/с · 0,001~с = 0,34~м = 34~см
Ответ: λ = 34~см)",
     R"(Дано: | СИ: | Решение:
v = 340~м/с |  | λ = v·T / λ = 340~м/с · 0,001~с = 0,34~м = 34~см
T = 0,001~с |  | ^
Найти: / λ — ? |  | ^
Ответ: λ = 34~см)"},
    {{"Form33 T of a pendulum from l in см",
      "Form33",
      {{"l", "245"}, {"g", "9,8"}},
      {{"l", "см"}},
      "T",
      ""},
     R"(Дано:
l = 245~см
g = 9,8~м/с²
СИ:
l = 2,45~м
Найти:
T — ?
Решение:
T = 2π·√(l/g)
T = 2π · √(2,45~м / 9,8~м/с²) ≈ 3,14~с
Ответ: T ≈ 3,14~с)",
     R"(Дано: | СИ: | Решение:
l = 245~см | 2,45~м | T = 2π·√(l/g) / T = 2π · √(2,45~м / 9,8~м/с²) ≈ 3,14~с
g = 9,8~м/с² |  | ^
Найти: / T — ? |  | ^
Ответ: T ≈ 3,14~с)"},
    {{"Form33 l in см of a pendulum beating 2 с",
      "Form33",
      {{"T", "2"}, {"g", "9,8"}},
      {{"l", "см"}},
      "l",
      ""},
     R"(Дано:
T = 2~с
g = 9,8~м/с²
Найти:
l — ?
Решение:
T = 2π·√(l/g)
l = g·T²/(4π²)
l = 9,8~м/с² · (2~с)² / (4π²) ≈ 0,993~м ≈ 99,3~см
Ответ: l ≈ 99,3~см)",
     R"(Дано: | СИ: | Решение:
T = 2~с |  | T = 2π·√(l/g) / l = g·T²/(4π²) / l = 9,8~м/с² · (2~с)² / (4π²) ≈ 0,993~м ≈ 99,3~см
g = 9,8~м/с² |  | ^
Найти: / l — ? |  | ^
Ответ: l ≈ 99,3~см)"},
    {{"Form10 t in ч answered rounded",
      "Form10",
      {{"A", "1924"}, {"P", "1"}},
      {{"A", "Дж"}, {"t", "ч"}},
      "t",
      ""},
     R"(Дано:
A = 1924~Дж
P = 1~Вт
Найти:
t — ?
Решение:
P = A/t
t = A/P
t = 1924~Дж / 1~Вт ≈ 1920~с ≈ 0,534~ч
Ответ: t ≈ 0,534~ч)",
     R"(Дано: | СИ: | Решение:
A = 1924~Дж |  | P = A/t / t = A/P / t = 1924~Дж / 1~Вт ≈ 1920~с ≈ 0,534~ч
P = 1~Вт |  | ^
Найти: / t — ? |  | ^
Ответ: t ≈ 0,534~ч)"},
    {{"Form9 S in м2 with a negative power",
      "Form9",
      {{"ρ", "2"}, {"L", "3"}, {"R", "1"}},
      {{"L", "м"}, {"S", "м^2"}},
      "S",
      ""},
     R"(Дано:
ρ = 2~Ом·мм²/м
l = 3~м
R = 1~Ом
Найти:
S — ?
Решение:
R = ρ·l/S
S = ρ·l/R
S = 2~Ом·мм²/м · 3~м / 1~Ом = 6~мм² = 6·10⁻⁶~м²
Ответ: S = 6·10⁻⁶~м²)",
     R"(Дано: | СИ: | Решение:
ρ = 2~Ом·мм²/м |  | R = ρ·l/S / S = ρ·l/R / S = 2~Ом·мм²/м · 3~м / 1~Ом = 6~мм² = 6·10⁻⁶~м²
l = 3~м |  | ^
R = 1~Ом |  | ^
Найти: / S — ? |  | ^
Ответ: S = 6·10⁻⁶~м²)"},
    {{"Form13 v0 from a negative a",
      "Form13",
      {{"a", "-2"}, {"V", "10"}, {"t", "5"}},
      {{"V", "м/с"}, {"V0", "м/с"}, {"t", "с"}},
      "V0",
      ""},
     R"(Дано:
a = −2~м/с²
v = 10~м/с
t = 5~с
Найти:
v₀ — ?
Решение:
a = (v − v₀)/t
v₀ = v − a·t
v₀ = 10~м/с − (−2~м/с²) · 5~с = 20~м/с
Ответ: v₀ = 20~м/с)",
     R"(Дано: | СИ: | Решение:
a = −2~м/с² |  | a = (v − v₀)/t / v₀ = v − a·t / v₀ = 10~м/с − (−2~м/с²) · 5~с = 20~м/с
v = 10~м/с |  | ^
t = 5~с |  | ^
Найти: / v₀ — ? |  | ^
Ответ: v₀ = 20~м/с)"}};

// Base for the tests that copy a solution. The clipboard belongs to the whole application and
// keeps its contents from one test to the next, so a test has to copy before it reads, or it may
// be looking at an earlier solution.
class Solution : public SolveTest {
protected:
    // The real shortcut is pressed instead of triggering the action, so a disabled action shows
    // itself by leaving the clipboard alone. The key goes to the window that has the focus, which
    // must therefore be the dialog under test.
    void copy() { user::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }
    // The clipboard owns the returned data and may replace it when something new is copied. Ask
    // again after each copy() instead of keeping the pointer.
    const QMimeData *copied() const { return QGuiApplication::clipboard()->mimeData(); }
};

// The parameter is added in a class of its own because GetParam() works only in a TEST_P. Solution
// itself stays free of it and can serve the plain TEST_F tests as well.
class Solutions : public Solution, public ::testing::WithParamInterface<SolutionCase> {};

TEST_P(Solutions, CopyBothFormsOfTheStepThatRan) {
    const SolutionCase &c = GetParam();
    fillIn(c.solve, UnitEntry::Picked);
    user::Press(Qt::Key_Return);
    // Stops the test here, since after a message box there may be no new solution. The copy would
    // then leave an earlier case's text on the clipboard, and the comparisons below would report
    // the wrong trouble.
    ASSERT_TRUE(recorder_->boxes.empty());
    copy();
    ASSERT_TRUE(copied()->hasHtml() && copied()->hasText());
    // These comparisons also hold the rule that rounding is for display only. In Form24 0,7 км/ч
    // is shown as 0,194 м/с, and 0,194 · 3600 would give 698,4, yet 700 is expected because the
    // unrounded value is carried on. In Form10 1924 с is shown as 1920 с, but the answer is
    // 1924/3600 ≈ 0,534 ч, where 1920/3600 would have given 0,533.
    EXPECT_EQ(copied()->text(), NoBreak(c.plain));
    // Comparing cells instead of markup leaves styles and attributes out of this test, so a change
    // of border or padding does not touch every case. Spans still count, through the "^" entries
    // and the single cell of the answer.
    EXPECT_EQ(CellsOf(copied()->html()), NoBreak(c.cells));
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Solutions, ::testing::ValuesIn(kSolutions), [](const auto &info) {
    // GoogleTest wants every name within a suite to be different. The index in front ensures that,
    // even where several cases use the same dialog or CaseName should give equal texts.
    return std::to_string(info.index) + "_" + CaseName(info.param.solve.name);
});

// The table's markup as it is pasted: lines between the columns and above what is to be
// found, the solution beside the given values, the answer across the foot.
TEST_F(Solution, IsATableWithTheExerciseBookLines) {
    // This case has one value that needs no conversion and one that does, so the markup shows both
    // an empty and a filled cell in the middle column.
    fillIn(kSolutions[0].solve, UnitEntry::Picked);
    user::Press(Qt::Key_Return);
    copy();
    // The string is compared to the letter, including attribute order and line breaks. The rowspan
    // of 3 covers the two given values and the row with "Найти:", so it is one more than the
    // number of given values; the colspan of 3 is the number of columns. The row with "Найти:"
    // carries the upper line in its two cells only, because the third position belongs to the
    // solution cell.
    EXPECT_EQ(copied()->html(), NoBreak(R"(<html><head><meta charset="utf-8"></head><body>
<table cellspacing="0" cellpadding="4">
<tr><td valign="top">Дано:</td><td valign="top" style="border-left: 1px solid black">СИ:</td><td valign="top" style="border-left: 1px solid black">Решение:</td></tr>
<tr><td valign="top">q = 4,4·10⁷~Дж/кг</td><td valign="top" style="border-left: 1px solid black"></td><td rowspan="3" valign="top" style="border-left: 1px solid black">Q = q·m<br>Q = 4,4·10⁷~Дж/кг · 0,2~кг = 8,8·10⁶~Дж</td></tr>
<tr><td valign="top">m = 200~г</td><td valign="top" style="border-left: 1px solid black">0,2~кг</td></tr>
<tr><td style="border-top: 1px solid black">Найти:<br>Q — ?</td><td style="border-top: 1px solid black; border-left: 1px solid black"></td></tr>
<tr><td colspan="3">Ответ: Q = 8,8·10⁶~Дж</td></tr>
</table>
</body></html>)"));
}

// Whether the dialog offers a solution: its action's state, the item in a field's context
// menu and in the background's, and what the shortcut copies.
class SolutionOffer : public Solution {
protected:
    // Takes the action's state as the answer and checks the other ways to a solution against it,
    // so one call covers them all. It overwrites the clipboard: after a true result the solution
    // just copied is there, and callers read it; after a false one the marker text remains. The
    // open dialog must have a field and a label for "q".
    bool offered() {
        const bool action = dialog_->findChild<QAction *>("CopySolution")->isEnabled();
        EXPECT_EQ(menuItemEnabled(field("q")), action);
        EXPECT_EQ(menuItemEnabled(label("q")), action);
        // A closed menu gives the dialog back.
        dialog_->activateWindow();
        // Activation is asynchronous in Qt and the shortcut goes to the active window. Without the
        // wait the key could arrive before the dialog is active again, and an enabled action would
        // seem to copy nothing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_));
        // The marker replaces a solution left by an earlier call. Otherwise a shortcut that did
        // nothing could not be told from one that copied the same text again.
        QGuiApplication::clipboard()->setText("nothing copied");
        copy();
        EXPECT_EQ(copied()->text() != "nothing copied", action);
        return action;
    }

private:
    // Opens the control's context menu and reads its "Копировать решение" item.
    static bool menuItemEnabled(QWidget *control) {
        // Three outcomes are kept apart: unset when no menu appeared, false when the item is
        // disabled or absent, and true when it can be chosen.
        std::optional<bool> enabled;
        // The reading is queued before the event is sent, because the menu runs its own event loop
        // inside that call and sendEvent does not return until it closes. The timer fires within
        // that loop, while the menu is the active popup. Queued after sendEvent, it would never
        // get the chance and the test would hang on the open menu.
        QTimer::singleShot(0, [&enabled] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) return;
            // Set before the search, so a menu without the item counts as one that does not offer
            // it, not as a missing menu.
            enabled = false;
            for (const QAction *item : menu->actions())
                if (item->text() == "Копировать решение") enabled = item->isEnabled();
            // Closing ends the menu's loop and lets sendEvent return to the code below.
            menu->close();
        });
        // The event carries the same point twice, in the control's own coordinates and on the
        // screen, and the two have to agree as they would for a real right click.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                                  control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &request);
        // A control without a menu is reported under its own name here. The false returned next
        // would otherwise pass unnoticed whenever the action is disabled too.
        EXPECT_TRUE(enabled.has_value()) << "no menu on " << control->objectName().toStdString();
        return enabled.value_or(false);
    }
};

// One dialog is taken through a chain of states, and each step starts from what the one before
// left in the fields, the unit boxes and the clipboard. Steps can't be reordered or removed
// singly.
TEST_F(SolutionOffer, LastsWhileEveryTextIsWhatTheSolveLeft) {
    const SolveCase &heat = kSolutions[0].solve;
    // Opened explicitly because the first check comes before fillIn has been called.
    open("Form3");
    EXPECT_FALSE(offered()) << "before the first solve";
    fillIn(heat, UnitEntry::Picked);
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(offered()) << "after it";

    user::Fill(field("q"), "4,5e7");
    EXPECT_FALSE(offered()) << "once a field changed";
    // Typing the old text back must restore the offer. This rules out a simple "edited" flag: the
    // present texts have to be compared with those at the time of the solve.
    user::Fill(field("q"), "4,4e7");
    EXPECT_TRUE(offered()) << "with every text as the solve left it again";
    // No number changes here, only the unit, but 200 кг is a different exercise from 200 г, so the
    // earlier solution no longer fits.
    user::Pick(box("m"), "кг");
    EXPECT_FALSE(offered()) << "once a unit box changed";

    // The result field is emptied because the previous solve filled it, and a pass with no empty
    // field would solve nothing.
    user::Fill(field("Q"), "");
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(offered()) << "after solving again";
    // Reads what offered() copied on the line before. The mass is now 200 кг, already in the base
    // unit, so nothing is converted and the new text has no "СИ:" part, while the first solution
    // had one with 0,2 кг.
    EXPECT_TRUE(copied()->text().contains(NoBreak("m = 200~кг")));
    EXPECT_FALSE(copied()->text().contains("СИ:")) << "the new solution, not the old one";
    // The solve above wrote Q, so every field is filled now. Such a pass must neither drop the
    // solution nor count as a change of the texts.
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(offered()) << "after a pass with every field filled, which solves nothing";

    // With Q empty there is something to solve, and the "x" in m then makes the pass fail.
    user::Fill(field("Q"), "");
    user::Fill(field("m"), "x");
    user::Press(Qt::Key_Return);
    // The count runs over the whole test, so exactly one box also shows that none of the earlier
    // passes raised any.
    EXPECT_EQ(recorder_->boxes.size(), 1u);
    EXPECT_FALSE(offered()) << "after a failure";
}

}  // namespace
