/*
 * Keeps the single run-wide AppState, made on the first appState() call; both database getters
 * throw rather than hand out an unset or closed database.
 */
#include "common/AppState.h"

#include "engine/EngineError.h"

namespace common {

namespace {

engine::Database &openOrFail(const std::unique_ptr<engine::Database> &database)
{
    if (!database || !database->isOpen())
        throw engine::EngineError::of(engine::ErrorNo::ObjectNotSet);
    return *database;
}

} // namespace

engine::Database &AppState::gradeDb()
{
    return openOrFail(GradeDb);
}

engine::Database &AppState::questionDb()
{
    return openOrFail(QuestionDb);
}

void AppState::setGradeDb(std::unique_ptr<engine::Database> database)
{
    GradeDb = std::move(database);
}

// Assigning a fresh AppState also destroys both databases held before.
void AppState::reset()
{
    *this = AppState();
}

AppState &appState()
{
    static AppState state;
    return state;
}

} // namespace common
