#include "hints/HintWindows.h"

#include "hints/FrmHint1.h"
#include "hints/FrmHint2.h"
#include "hints/FrmHint4.h"
#include "hints/FrmHint5.h"
#include "hints/FrmHint52.h"
#include "platform/FormRegistry.h"

#include <functional>
#include <utility>
#include <vector>

namespace hints {

namespace {

// The hint windows by name. Each hint window adds its row here.
const std::vector<std::pair<const char *, platform::FormFactory>> &hintWindows()
{
    static const std::vector<std::pair<const char *, platform::FormFactory>> table = {
        {"FrmHint1", [] { return new FrmHint1; }},
        {"FrmHint2", [] { return new FrmHint2; }},
        {"FrmHint4", [] { return new FrmHint4; }},
        {"FrmHint5", [] { return new FrmHint5([] { showHintWindow(QStringLiteral("FrmHint52")); }); }},
        {"FrmHint52", [] { return new FrmHint52; }},
    };
    return table;
}

} // namespace

void showHintWindow(const QString &name)
{
    // A window registered under the name before (a stand-in of the tests) is kept.
    for (const auto &[windowName, factory] : hintWindows()) {
        if (!platform::isFormRegistered(QString::fromUtf8(windowName)))
            platform::registerForm(QString::fromUtf8(windowName), factory);
    }
    platform::showForm(name);
}

} // namespace hints
