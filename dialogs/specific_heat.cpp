#include "dialogs/specific_heat.h"

namespace dialogs {

using namespace numbers;

const std::vector<SolveStep> &SpecificHeatSteps() {
    static const std::vector<SolveStep> steps{
        {"Edit1",  // c = Q ÷ m′
         [](Step &s) {
             const double m = s.parse("Edit2");
             const double Q = s.parse("Edit3");
             return Store(Ext(Q) / s.toBase("ComboBox1", m));
         }},
        {"Edit2",  // m = Q ÷ c, in кг, then in the box's unit
         [](Step &s) {
             const double c = s.parse("Edit1");
             const double Q = s.parse("Edit3");
             return s.fromBase("ComboBox1", Store(Ext(Q) / c));
         }},
        {"Edit3",  // Q = c × m′
         [](Step &s) {
             const double c = s.parse("Edit1");
             const double m = s.parse("Edit2");
             return Store(Ext(c) * s.toBase("ComboBox1", m));
         }},
    };
    return steps;
}

}  // namespace dialogs
