/*
 * Catches any failure from an event handler and shows it in the error box, with its text chosen by
 * the failure's type.
 */
#include "platform/EventGuard.h"

#include "engine/EngineError.h"
#include "platform/MessageBox.h"

#include <exception>

namespace platform {

void showCurrentFailure()
{
    try {
        // Rethrows the exception being handled so the clauses below can sort it by type; with none
        // active, this calls std::terminate.
        throw;
    } catch (const engine::EngineError &error) {
        MessageBox::showError(error);
    } catch (const Failure &failure) {
        MessageBox::showError(failure.text());
    } catch (const std::exception &error) {
        MessageBox::showError(QStringLiteral("処理を続けられませんでした。（%1）").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        MessageBox::showError(QStringLiteral("処理を続けられませんでした。"));
    }
}

void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        showCurrentFailure();
    }
}

} // namespace platform
