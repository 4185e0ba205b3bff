// The numbers of the COM class's resources. The resource compiler reads this file too.
#pragma once

#define IDB_CONTROL 1
