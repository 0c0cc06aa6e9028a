#include "formulas/worked_solution.h"

#include <algorithm>

#include "numbers/printed.h"
#include "numbers/unit_names.h"
#include "numbers/utf8.h"

namespace formulas {
namespace {

using numbers::NumberFormat;

// Between a number and its unit.
constexpr std::string_view kNoBreakSpace = "\u00A0";
// Values with more significant digits than this are stated rounded, with "≈": the answer,
// and what the solution computes or converts on the way.
constexpr int kStatedDigits = 3;

// A computed value as a pupil writes it after "=" or "≈".
struct Stated {
    bool rounded;
    std::string number;

    std::string_view equals() const { return rounded ? " ≈ " : " = "; }
};

Stated Stating(double value, const NumberFormat &format) {
    const numbers::Decimal shown = numbers::Decimal::Shown(value);
    const bool rounded = static_cast<int>(shown.digits.size()) > kStatedDigits;
    return {rounded, numbers::PrintNumber(rounded ? shown.Rounded(kStatedDigits) : shown, format)};
}

std::string Printed(const Quantity &quantity) { return quantity.symbol.printed; }

std::string WithUnit(const std::string &number, std::string_view unit) {
    if (unit == std::string_view(numbers::kNoUnit)) return number;
    return number + std::string(kNoBreakSpace) + numbers::PrintUnit(unit);
}

std::string ValueShown(const Constant &constant, const NumberFormat &format) {
    return WithUnit(numbers::PrintNumber(constant.value, format), constant.unit);
}

// The unit a given value was typed in: its box's text, the working unit while the box is
// empty, or the fixed unit.
std::string_view TypedUnit(const StepRecord::Given &given) {
    if (given.unit && !given.unit->empty()) return *given.unit;
    return WorkingUnit(*given.quantity);
}

bool InWorkingUnit(const std::optional<std::string> &unit, const Quantity &quantity) {
    return !unit || unit->empty() || *unit == WorkingUnit(quantity);
}

std::string WithValue(const Symbol &symbol, const std::string &value,
                      std::string_view equals = " = ") {
    return std::string(symbol.printed) + std::string(equals) + value;
}

// A formula text cut into the printed symbols of the quantities and constants (the longest
// that fits) and the characters between them.
struct Token {
    const Symbol *symbol;  // nullptr for an operator, a bracket or a blank
    std::string_view text;
};

std::vector<Token> Tokens(const DialogTable &table, std::string_view formula) {
    std::vector<const Symbol *> symbols;
    for (const Quantity &quantity : table.quantities) symbols.push_back(&quantity.symbol);
    for (const Constant &constant : table.constants) symbols.push_back(&constant.symbol);
    std::vector<Token> tokens;
    for (size_t at = 0; at < formula.size();) {
        const Symbol *longest = nullptr;
        for (const Symbol *symbol : symbols) {
            const std::string_view printed = symbol->printed;
            if (formula.substr(at, printed.size()) == printed &&
                (!longest || printed.size() > std::string_view(longest->printed).size()))
                longest = symbol;
        }
        const size_t length = longest ? std::string_view(longest->printed).size()
                                      : numbers::FirstCharacterLength(formula.substr(at));
        tokens.push_back({longest, formula.substr(at, length)});
        at += length;
    }
    return tokens;
}

// The expression with each symbol replaced by its value and unit; products and quotients
// of values get blanks around their signs, and a negative or squared value brackets, as does
// one in standard form after "·" or "/": "1 / (1·10⁵ Гц)".
std::string Substitute(const std::vector<Token> &tokens,
                       const std::vector<std::pair<const Symbol *, std::string>> &values) {
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (!token.symbol) {
            text += token.text == "·" ? " · " : token.text == "/" ? " / " : std::string(token.text);
            continue;
        }
        const auto value = std::find_if(values.begin(), values.end(),
                                        [&](const auto &v) { return v.first == token.symbol; });
        if (value == values.end()) {
            text += token.text;
            continue;
        }
        const bool squared = i + 1 < tokens.size() && tokens[i + 1].text == "²";
        const bool negative = value->second.starts_with("−");
        const bool standardFormAfterSign =
            i > 0 && (tokens[i - 1].text == "·" || tokens[i - 1].text == "/") &&
            value->second.find("·10") != std::string::npos;
        text += squared || negative || standardFormAfterSign ? "(" + value->second + ")"
                                                            : value->second;
    }
    return text;
}

std::string EscapedHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Joined(const std::vector<std::string> &lines, std::string_view between) {
    std::string text;
    for (const std::string &line : lines) text += (text.empty() ? "" : std::string(between)) + line;
    return text;
}

// The blocks of the solution, each line written out.
struct Blocks {
    std::vector<std::string> given;           // "m = 200 г"
    std::vector<std::string> converted;       // beside each given: "0,2 кг", or empty
    std::vector<std::string> convertedLines;  // "m = 0,2 кг", for those converted
    std::string find;                         // "Q — ?"
    std::vector<std::string> solution;        // the formulas and the substitution
    std::string answer;                       // "Q = 8,8·10⁶ Дж"
};

Blocks Write(const StepRecord &record, const NumberFormat &format) {
    const DialogTable &table = record.table();
    const SolveStep &step = record.step();
    const Quantity &target = *FindQuantity(table, step.target);

    // The given quantities in the dialog's order of rows.
    std::vector<StepRecord::Given> given = record.given();
    const auto row = [&table](const Quantity *q) { return q - table.quantities.data(); };
    std::sort(given.begin(), given.end(),
              [&](const auto &a, const auto &b) { return row(a.quantity) < row(b.quantity); });

    Blocks blocks;
    std::vector<std::pair<const Symbol *, std::string>> values;
    for (const StepRecord::Given &g : given) {
        const Symbol &symbol = g.quantity->symbol;
        const std::string typed = WithUnit(numbers::PrintTyped(g.text, format), TypedUnit(g));
        blocks.given.push_back(WithValue(symbol, typed));
        if (InWorkingUnit(g.unit, *g.quantity)) {
            blocks.converted.emplace_back();
            values.emplace_back(&symbol, typed);
            continue;
        }
        const Stated working = Stating(g.working, format);
        const std::string shown = WithUnit(working.number, WorkingUnit(*g.quantity));
        blocks.converted.push_back(working.rounded ? "≈ " + shown : shown);
        blocks.convertedLines.push_back(WithValue(symbol, shown, working.equals()));
        values.emplace_back(&symbol, shown);
    }
    // The constants are given too, in their units, after what the pupil typed.
    for (const Constant *constant : record.constants()) {
        blocks.given.push_back(ConstantShown(*constant, format));
        blocks.converted.emplace_back();
        values.emplace_back(&constant->symbol, ValueShown(*constant, format));
    }
    blocks.find = Printed(target) + " — ?";

    if (table.law) blocks.solution.push_back(*table.law);
    blocks.solution.push_back(table.formula);
    const std::string &solved = record.formula();
    // The lines lead to the step's own formula, not to one it solved by instead.
    if (solved == FormulaOf(table, step))
        blocks.solution.insert(blocks.solution.end(), step.workedLines.begin(),
                               step.workedLines.end());
    if (solved != table.formula) blocks.solution.push_back(solved);
    const size_t equals = solved.find(" = ");
    const Stated working = Stating(record.working(), format);
    std::string substitution = Printed(target) + " = " +
                               Substitute(Tokens(table, solved.substr(equals + 3)), values) +
                               std::string(working.equals()) +
                               WithUnit(working.number, WorkingUnit(target));
    const std::string_view answerUnit = InWorkingUnit(record.resultUnit(), target)
                                            ? WorkingUnit(target)
                                            : std::string_view(*record.resultUnit());
    const Stated written = Stating(record.written(), format);
    if (!InWorkingUnit(record.resultUnit(), target))
        substitution += std::string(written.equals()) + WithUnit(written.number, answerUnit);
    blocks.solution.push_back(substitution);
    blocks.answer = WithValue(target.symbol, WithUnit(written.number, answerUnit), written.equals());
    return blocks;
}

std::string Plain(const Blocks &blocks) {
    std::vector<std::string> lines{"Дано:"};
    lines.insert(lines.end(), blocks.given.begin(), blocks.given.end());
    if (!blocks.convertedLines.empty()) {
        lines.push_back("СИ:");
        lines.insert(lines.end(), blocks.convertedLines.begin(), blocks.convertedLines.end());
    }
    lines.insert(lines.end(), {"Найти:", blocks.find, "Решение:"});
    lines.insert(lines.end(), blocks.solution.begin(), blocks.solution.end());
    lines.push_back("Ответ: " + blocks.answer);
    return Joined(lines, "\n");
}

// A table as word processors paste it: the given values down the first column with their
// conversions beside them, a line above what is to be found, the solution in the third
// column and the answer across the foot. The look is in attributes and inline styles,
// which word processors keep when they paste.
std::string Html(const Blocks &blocks) {
    const std::string line = "1px solid black";
    const std::string given = " valign=\"top\"";
    const std::string beside = " valign=\"top\" style=\"border-left: " + line + "\"";
    const auto cell = [](const std::string &attributes, const std::string &html) {
        return "<td" + attributes + ">" + html + "</td>";
    };
    std::vector<std::string> solution;
    for (const std::string &text : blocks.solution) solution.push_back(EscapedHtml(text));

    std::string html =
        "<html><head><meta charset=\"utf-8\"></head><body>\n"
        "<table cellspacing=\"0\" cellpadding=\"4\">\n<tr>" +
        cell(given, "Дано:") + cell(beside, "СИ:") + cell(beside, "Решение:") + "</tr>\n";
    for (size_t i = 0; i < blocks.given.size(); ++i) {
        html += "<tr>" + cell(given, EscapedHtml(blocks.given[i])) +
                cell(beside, EscapedHtml(blocks.converted[i]));
        if (i == 0)
            html += cell(" rowspan=\"" + std::to_string(blocks.given.size() + 1) + "\"" + beside,
                         Joined(solution, "<br>"));
        html += "</tr>\n";
    }
    const std::string above = " style=\"border-top: " + line + "\"";
    html += "<tr>" + cell(above, "Найти:<br>" + EscapedHtml(blocks.find)) +
            cell(" style=\"border-top: " + line + "; border-left: " + line + "\"", "") + "</tr>\n";
    html += "<tr>" + cell(" colspan=\"3\"", "Ответ: " + EscapedHtml(blocks.answer)) + "</tr>\n";
    return html + "</table>\n</body></html>";
}

}  // namespace

void StepRecord::parsed(std::string_view symbol, std::string text, double value) {
    given_.push_back({FindQuantity(*table_, symbol), std::move(text), std::nullopt, value});
}

void StepRecord::readConstant(const Constant &constant) {
    if (std::find(constants_.begin(), constants_.end(), &constant) == constants_.end())
        constants_.push_back(&constant);
}

void StepRecord::converted(std::string_view symbol, std::string unit, double value) {
    for (Given &given : given_) {
        if (given.quantity->symbol.id != symbol) continue;
        given.unit = std::move(unit);
        given.working = value;
    }
}

void StepRecord::convertedResult(std::string unit, double working) {
    resultUnit_ = std::move(unit);
    working_ = working;
}

WorkedSolution WriteSolution(const StepRecord &record, const NumberFormat &format) {
    const Blocks blocks = Write(record, format);
    return {Html(blocks), Plain(blocks)};
}

std::string ConstantShown(const Constant &constant, const NumberFormat &format) {
    return WithValue(constant.symbol, ValueShown(constant, format));
}

std::vector<const Symbol *> SymbolsIn(const DialogTable &table, std::string_view formula) {
    std::vector<const Symbol *> symbols;
    for (const Token &token : Tokens(table, formula))
        if (token.symbol &&
            std::find(symbols.begin(), symbols.end(), token.symbol) == symbols.end())
            symbols.push_back(token.symbol);
    return symbols;
}

}  // namespace formulas
