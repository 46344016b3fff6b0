// A failing event handler: its failure is shown in the plain error box and the program goes on.
#include "engine/EngineError.h"
#include "platform/EventGuard.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::MessageBox;

// Each kind of failure thrown out of a guarded handler should leave one box request with its text,
// and the next guarded call should still run. A handler that returns normally should leave no
// request.
TEST(EventGuard, EachKindOfFailureIsShownInThePlainErrorBox)
{
    // The boxes asked for while this recorder exists are read back from it below, so no box has to
    // be answered by hand.
    MessageBox::Recorder boxes;
    // This flag shows that the guarded body really runs up to its throw, and that the failure does
    // not stop it from starting.
    bool ranBefore = false;
    platform::runGuarded([&] {
        ranBefore = true;
        throw engine::EngineError::of(engine::ErrorNo::NoCurrentRecord);
    });
    platform::runGuarded([] { throw platform::Failure(QStringLiteral("表「T」の行が足りません。")); });
    platform::runGuarded([] { throw std::runtime_error("broken"); });
    // A handler that throws nothing asks for no box, which is why four guarded calls lead to
    // exactly three requests.
    platform::runGuarded([] {});

    EXPECT_TRUE(ranBefore);
    // ASSERT rather than EXPECT, because the lines below index the first three requests.
    ASSERT_EQ(boxes.requests().size(), 3);
    EXPECT_EQ(boxes.requests()[0].text, engine::EngineError::of(engine::ErrorNo::NoCurrentRecord).text());
    EXPECT_EQ(boxes.requests()[1].text, QStringLiteral("表「T」の行が足りません。")) << "the program's own sentence, as it is";
    // For a standard exception only the presence of what() in the text is checked, so the box may
    // add its own words around it.
    EXPECT_TRUE(boxes.requests()[2].text.contains(QStringLiteral("broken")));
    // Every kind of failure, whether an engine error, the program's own Failure or a standard
    // exception, ends in the same box: the program title, no icon and one OK button.
    for (const platform::MessageRequest &box : boxes.requests()) {
        EXPECT_EQ(box.title, platform::programTitle());
        EXPECT_EQ(box.icon, platform::MsgIcon::None);
        EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    }
}
