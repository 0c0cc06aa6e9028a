/*
 * Builds the three steps of Q = c·m for a dialog whose heat symbol is passed in. That symbol is
 * both the first step's target and the name the other steps read by, so it must be a quantity's id
 * in the table.
 */
#include "formulas/tables/latent_heat.h"

namespace formulas {

using namespace numbers;

std::vector<SolveStep> LatentHeatSteps(const char *heat) {
    const std::string c = heat;
    return {
        {heat, c + " = Q/m",
         [](Inputs &in) {
             // parse leaves the range of a boxed mass unchecked until toBase, so Q is parsed
             // before a negative mass is refused.
             const double m = in.parse("m");
             const double Q = in.parse("Q");
             return Store(Ext(Q) / in.toBase("m", m));
         }},
        {"m", "m = Q/" + c,
         [heat](Inputs &in) {
             // The lambda holds only the pointer, so the symbol's characters must outlive the
             // steps, as a string literal does.
             const double c = in.parse(heat);
             const double Q = in.parse("Q");
             return in.fromBase("m", Store(Ext(Q) / c));
         }},
        {"Q", kTheDialogsFormula,
         [heat](Inputs &in) {
             const double c = in.parse(heat);
             const double m = in.parse("m");
             return Store(Ext(c) * in.toBase("m", m));
         }},
    };
}

}  // namespace formulas
