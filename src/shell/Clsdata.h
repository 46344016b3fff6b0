#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

namespace shell {

// The clearing window: one tick box per lesson; "初期化" deletes every grade record of the
// ticked lessons, "ｷｬﾝｾﾙ" closes without deleting.
class Clsdata : public platform::Form
{
    Q_OBJECT

public:
    Clsdata();

private:
    void clearTicked();

    platform::ControlSet m_controls;
};

} // namespace shell
