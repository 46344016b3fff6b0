#include "hints/CovalentBondExplanations.h"

#include <array>

namespace hints {

// The blanks are part of the texts: "…" is U+2026, "　" the ideographic space U+3000, and the
// last line of 分子の極性 is indented with ideographic and ASCII spaces to stand under the text
// of the line before it.
const Explanation &covalentBondExplanation(int index)
{
    static const std::array<Explanation, kCovalentBondTermCount> table = {{
        {"電子対",
         {QStringLiteral("共有電子対 … ２個の原子によって共有されている電子対"),
          QStringLiteral("非共有電子対 … 共有されていない電子対")}},
        {"結合の種類",
         {QStringLiteral("単結合　…　１組の共有電子対による結合"),
          QStringLiteral("二重結合 … ２組の共有電子対による結合"),
          QStringLiteral("三重結合 … ３組の共有電子対による結合")}},
        {"電気陰性度",
         {QStringLiteral("原子が共有電子対を引きつける能力を示す数値"),
          QStringLiteral("Ｈ…2.1　Ｃ…2.5　Ｎ…3.0　Ｏ…3.5"),
          QStringLiteral("Ｆ…4.0　Ｓ…2.5　Ｃｌ…3.0　"),
          QStringLiteral("Ｂｒ…2.8　Ｉ…2.5")}},
        {"分子の極性",
         {QStringLiteral("結合している原子間の、電気陰性度の違いにより分子が"),
          QStringLiteral("部分的に＋と－の電気を帯びること。"),
          QStringLiteral("無極性分子 … 結合の極性が打ち消し合っている分子"),
          QStringLiteral("極性分子  …  結合の極性が打ち消し合わず、全体で"),
          QStringLiteral("　　　　　　   　極性を帯びている分子")}},
    }};
    return table.at(std::size_t(index));
}

} // namespace hints
