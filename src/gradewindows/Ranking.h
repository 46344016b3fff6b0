#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

class QTableView;

namespace gradewindows {

class RankingGridModel;

// The ranking window, "成績ベストランキング表示": the current ranking query (AppState's
// RankingQueryName in the grade file at GradeDbPath) in a read-only grid, read through a
// connection of its own, under the title "成績ベスト２０（<lesson>）". Closing it deletes the query.
class Ranking : public platform::Form
{
    Q_OBJECT

public:
    Ranking();
    ~Ranking() override;

    // Opens a new ranking window modal, owned by the window of `owner`, and returns once it has closed.
    static void showRanking(QWidget *owner);

protected:
    void onUnload() override;

private:
    void load();
    void setUpGrid();
    void fixColumns();

    platform::ControlSet m_controls;
    RankingGridModel *m_data;
    QTableView *m_grid;
};

} // namespace gradewindows
