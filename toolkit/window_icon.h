#pragma once

#include <QIcon>

namespace sorvane {

/// The program's icon at the sizes title bars and task bars ask for, from the resources.
[[nodiscard]] QIcon windowIcon();

} // namespace sorvane
