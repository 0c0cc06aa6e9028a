"""The worked solution that Ctrl+Shift+C copies after a solve, as the clipboard serves it.

For the heat-of-combustion dialog with q = 4,4e7, m = 200 in "г" and Q empty. Numbers are
written with ","; a number and its unit are joined by a no-break space.
"""
from html.parser import HTMLParser

INPUTS = {"q": "4,4e7", "m": "200"}
MASS_UNIT = "г"

PLAIN_TEXT = "\n".join([
    "Дано:",
    "q = 4,4·10⁷\u00a0Дж/кг",
    "m = 200\u00a0г",
    "СИ:",
    "m = 0,2\u00a0кг",
    "Найти:",
    "Q — ?",
    "Решение:",
    "Q = q·m",
    "Q = 4,4·10⁷\u00a0Дж/кг · 0,2\u00a0кг = 8,8·10⁶\u00a0Дж",
    "Ответ: Q = 8,8·10⁶\u00a0Дж",
])

# Lines that the HTML table's cells hold: the blocks' headings and the answer.
TABLE_LINES = ["Дано:", "СИ:", "Решение:", "Найти:", "Ответ: Q = 8,8·10⁶\u00a0Дж"]


class _Cells(HTMLParser):
    def __init__(self):
        super().__init__()
        self.tables = 0
        self.lines = []
        self._line = None  # the text of the cell's current line, inside a cell

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.tables += 1
        elif tag in ("td", "th"):
            self._line = ""
        elif tag == "br" and self._line is not None:
            self.lines.append(self._line)
            self._line = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self._line is not None:
            self.lines.append(self._line)
            self._line = None

    def handle_data(self, data):
        if self._line is not None:
            self._line += data


def table_lines(html):
    """The lines of the cells of the one table in the HTML (cells split at <br>), or None
    when it holds no table or more than one."""
    cells = _Cells()
    cells.feed(html)
    cells.close()
    return cells.lines if cells.tables == 1 else None
