#include "lessons/ElectronDotFormulas.h"

namespace lessons {

namespace {

constexpr DotColour R = DotColour::Red;
constexpr DotColour B = DotColour::Blue;
constexpr DotColour G = DotColour::Green;
constexpr Side L = Side::Left;
constexpr Side Rt = Side::Right;
constexpr Side U = Side::Up;
constexpr Side D = Side::Down;

// X–X, each halogen with its three lone pairs on its free sides.
ElectronDotFormula halogenPair(const char *x)
{
    return {{{x, 0, 0, R}, {x, 1, 0, B}}, {{0, 1, 1}}, {{0, L}, {0, U}, {0, D}, {1, Rt}, {1, U}, {1, D}}};
}

// H–X.
ElectronDotFormula hydrogenHalide(const char *x)
{
    return {{{"H", 0, 0, B}, {x, 1, 0, R}}, {{0, 1, 1}}, {{1, U}, {1, Rt}, {1, D}}};
}

// H–X–H bent, the central atom's two lone pairs above it and to its right.
ElectronDotFormula bentDihydride(const char *x)
{
    return {{{"H", 0, 0, B}, {x, 1, 0, R}, {"H", 1, 1, B}}, {{0, 1, 1}, {1, 2, 1}}, {{1, U}, {1, Rt}}};
}

// C in the middle with four halogens around it, each with its three lone pairs outside.
ElectronDotFormula tetrahalide(const char *x)
{
    return {{{"C", 1, 1, R}, {x, 1, 0, B}, {x, 0, 1, B}, {x, 2, 1, B}, {x, 1, 2, B}},
            {{1, 0, 1}, {2, 0, 1}, {0, 3, 1}, {0, 4, 1}},
            {{1, L}, {1, U}, {1, Rt}, {2, U}, {2, L}, {2, D}, {3, U}, {3, Rt}, {3, D}, {4, L}, {4, D}, {4, Rt}}};
}

// H3C–X with the halogen's three lone pairs.
ElectronDotFormula halomethane(const char *x)
{
    return {{{"H", 0, 1, B}, {"C", 1, 1, R}, {x, 2, 1, G}, {"H", 1, 0, B}, {"H", 1, 2, B}},
            {{0, 1, 1}, {1, 2, 1}, {3, 1, 1}, {1, 4, 1}},
            {{2, U}, {2, Rt}, {2, D}}};
}

// The hydride cation XH+ of a central atom with three hydrogens and `lonePairs` above it; the lower
// hydrogen holds its pair only by the central atom's electrons.
ElectronDotFormula hydrideCation(const char *x, int hydrogens)
{
    ElectronDotFormula f{{{x, 1, 1, R}, {"H", 0, 1, B}, {"H", 2, 1, B}, {"H", 1, 2, B}},
                         {{1, 0, 1}, {0, 2, 1}, {0, 3, 1, 0}},
                         {},
                         true};
    if (hydrogens == 4) {
        f.atoms.push_back({"H", 1, 0, B});
        f.bonds.push_back({4, 0, 1});
    } else {
        f.lonePairs.push_back({0, U});
    }
    return f;
}

} // namespace

const std::vector<ElectronDotFormula> &electronDotFormulas()
{
    static const std::vector<ElectronDotFormula> formulas = {
        // 0 H2
        {{{"H", 0, 0, R}, {"H", 1, 0, B}}, {{0, 1, 1}}, {}},
        // 1 O2
        {{{"O", 0, 0, R}, {"O", 1, 0, B}}, {{0, 1, 2}}, {{0, U}, {0, D}, {1, U}, {1, D}}},
        // 2 N2
        {{{"N", 0, 0, R}, {"N", 1, 0, B}}, {{0, 1, 3}}, {{0, L}, {1, Rt}}},
        halogenPair("Cl"), // 3
        halogenPair("F"),  // 4
        halogenPair("Br"), // 5
        halogenPair("I"),  // 6
        bentDihydride("O"), // 7 H2O
        // 8 NH3
        {{{"H", 0, 1, B}, {"N", 1, 1, R}, {"H", 2, 1, B}, {"H", 1, 2, B}},
         {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}},
         {{1, U}}},
        hydrogenHalide("Cl"), // 9
        hydrogenHalide("Br"), // 10
        hydrogenHalide("F"),  // 11
        hydrogenHalide("I"),  // 12
        // 13 CH4
        {{{"C", 1, 1, R}, {"H", 1, 0, B}, {"H", 0, 1, B}, {"H", 2, 1, B}, {"H", 1, 2, B}},
         {{1, 0, 1}, {2, 0, 1}, {0, 3, 1}, {0, 4, 1}},
         {}},
        // 14 CO2
        {{{"O", 0, 0, B}, {"C", 1, 0, R}, {"O", 2, 0, B}},
         {{0, 1, 2}, {1, 2, 2}},
         {{0, U}, {0, D}, {2, U}, {2, D}}},
        bentDihydride("S"), // 15 H2S
        tetrahalide("Cl"),  // 16
        // 17 C2H2
        {{{"H", 0, 0, B}, {"C", 1, 0, R}, {"C", 2, 0, G}, {"H", 3, 0, B}}, {{0, 1, 1}, {1, 2, 3}, {2, 3, 1}}, {}},
        // 18 C2H4
        {{{"C", 0, 1, R}, {"C", 1, 1, G}, {"H", 0, 0, B}, {"H", 1, 0, B}, {"H", 0, 2, B}, {"H", 1, 2, B}},
         {{0, 1, 2}, {2, 0, 1}, {3, 1, 1}, {0, 4, 1}, {1, 5, 1}},
         {}},
        tetrahalide("Br"), // 19
        // 20 C2H6
        {{{"H", 0, 1, B}, {"C", 1, 1, R}, {"C", 2, 1, G}, {"H", 3, 1, B},
          {"H", 1, 0, B}, {"H", 2, 0, B}, {"H", 1, 2, B}, {"H", 2, 2, B}},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {4, 1, 1}, {5, 2, 1}, {1, 6, 1}, {2, 7, 1}},
         {}},
        hydrideCation("N", 4), // 21 NH4+
        hydrideCation("O", 3), // 22 H3O+
        // 23 CH3OH
        {{{"H", 0, 1, B}, {"C", 1, 1, R}, {"O", 2, 1, G}, {"H", 3, 1, B}, {"H", 1, 0, B}, {"H", 1, 2, B}},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {4, 1, 1}, {1, 5, 1}},
         {{2, U}, {2, D}}},
        // 24 HCN
        {{{"H", 0, 0, B}, {"C", 1, 0, R}, {"N", 2, 0, G}}, {{0, 1, 1}, {1, 2, 3}}, {{2, Rt}}},
        halomethane("F"),  // 25 CH3F
        halomethane("Cl"), // 26 CH3Cl
        {}, // 27 empty
    };
    return formulas;
}

} // namespace lessons
