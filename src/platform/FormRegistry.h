#pragma once

#include <QString>

#include <functional>

namespace platform {

class Form;

using FormFactory = std::function<Form *()>;

// Windows that other windows open by name. Registering a name again replaces its factory; a
// null factory forgets the name.
void registerForm(const QString &name, FormFactory factory);
bool isFormRegistered(const QString &name);

// Shows the window of that name without waiting for it. A loaded window comes to the front as it
// is, where the user left it; otherwise it is made, its opening step runs and it is shown. Null
// when no window of that name is known.
Form *showForm(const QString &name);

} // namespace platform
