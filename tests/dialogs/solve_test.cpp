// Every dialog solves each of its quantities from the others, through real key events,
// with the units picked from the lists and typed by hand; and every failure of a step
// shows its one error box and leaves the fields as they were.
#include <QTest>

#include "app/application.h"
#include "program_fixture.h"

namespace {

const SolveCase kSolves[] = {
    // Heat of combustion: Q = q · m.
    {"Form3 Q from q and m in кг", "N1", {{"Edit1", "46000000"}, {"Edit2", "2"}},
     {{"ComboBox1", "кг"}}, "Edit3", "92000000"},
    {"Form3 Q from q and m in г", "N1", {{"Edit1", "46000000"}, {"Edit2", "500"}},
     {{"ComboBox1", "г"}}, "Edit3", "23000000"},
    {"Form3 m in т", "N1", {{"Edit3", "92000000"}, {"Edit1", "46000000"}},
     {{"ComboBox1", "т"}}, "Edit2", "0,002"},
    {"Form3 m in г", "N1", {{"Edit3", "92000000"}, {"Edit1", "46000000"}},
     {{"ComboBox1", "г"}}, "Edit2", "2000"},
    {"Form3 q from m in г", "N1", {{"Edit3", "92000000"}, {"Edit2", "2000"}},
     {{"ComboBox1", "г"}}, "Edit1", "46000000"},
};

const SolveCase kFailures[] = {
    {"Form3 only Q filled reads the empty q", "N1", {{"Edit3", "5"}}, {{"ComboBox1", "кг"}},
     "", "'' is not a valid floating point value."},
    {"Form3 m from q of 0", "N1", {{"Edit3", "100"}, {"Edit1", "0"}}, {{"ComboBox1", "кг"}}, "",
     "Floating point division by zero."},
    {"Form3 m from 0 over 0", "N1", {{"Edit3", "0"}, {"Edit1", "0"}}, {{"ComboBox1", "кг"}}, "",
     "Invalid floating point operation."},
    {"Form3 q over a mass of 0", "N1", {{"Edit3", "5"}, {"Edit2", "0"}}, {{"ComboBox1", "г"}}, "",
     "Floating point division by zero."},
    {"Form3 letters in q", "N1", {{"Edit1", "abc"}, {"Edit2", "2"}}, {{"ComboBox1", "кг"}}, "",
     "'abc' is not a valid floating point value."},
    {"Form3 a point where the separator is a comma", "N1", {{"Edit1", "1.5"}, {"Edit2", "2"}},
     {{"ComboBox1", "кг"}}, "", "'1.5' is not a valid floating point value."},
    {"Form3 a product beyond the doubles", "N1", {{"Edit1", "1e300"}, {"Edit2", "1e300"}},
     {{"ComboBox1", "кг"}}, "", "Floating point overflow."},
    {"Form3 a unit that names none", "N1", {{"Edit1", "1"}, {"Edit2", "2"}},
     {{"ComboBox1", "Кг"}}, "", "'Кг' is not a valid unit."},
};

// The case's name as GoogleTest allows it, numbered since Cyrillic letters all become "_".
std::string CaseName(const char *name) {
    std::string id;
    for (const char c : std::string(name))
        id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return id;
}

class Solves : public SolveTest, public ::testing::WithParamInterface<std::tuple<SolveCase, UnitEntry>> {};

TEST_P(Solves, WriteTheTarget) {
    const auto &[c, how] = GetParam();
    fillIn(c, how);
    auto before = fieldTexts();
    ui::Press(Qt::Key_Return);
    before[c.target] = QString::fromUtf8(c.expected);
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_TRUE(recorder_->boxes.empty()) << recorder_->boxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AllDialogs, Solves,
    ::testing::Combine(::testing::ValuesIn(kSolves),
                       ::testing::Values(UnitEntry::Picked, UnitEntry::Typed)),
    [](const auto &info) {
        return std::to_string(info.index) + "_" + CaseName(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == UnitEntry::Picked ? "_picked" : "_typed");
    });

class Failures : public SolveTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(Failures, ShowOneErrorBoxAndWriteNothing) {
    const SolveCase &c = GetParam();
    fillIn(c, UnitEntry::Typed);
    QWidget *focus = QApplication::focusWidget();
    const auto before = fieldTexts();
    ui::Press(Qt::Key_Return);
    EXPECT_EQ(fieldTexts(), before);
    ASSERT_EQ(recorder_->boxes.size(), 1u);
    const dialogs::BoxRequest &box = recorder_->boxes.front();
    EXPECT_EQ(box.kind, dialogs::BoxRequest::Kind::Error);
    EXPECT_EQ(box.text.toStdString(), c.expected);
    EXPECT_EQ(box.caption, static_cast<app::Application *>(qApp)->title());
    EXPECT_EQ(box.owner, dialog_);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Failures, ::testing::ValuesIn(kFailures),
                         [](const auto &info) {
                             return std::to_string(info.index) + "_" + CaseName(info.param.name);
                         });

}  // namespace
