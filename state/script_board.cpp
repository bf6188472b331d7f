#include "state/script_board.h"

namespace kesu {

ScriptBoard g_scripts;

}  // namespace kesu
