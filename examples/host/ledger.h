// The report: the year's general ledger.
#pragma once

#include <string>

#include "velmora_printer.h"

// The preview opens with the first page, while the rest are still being written.
void WriteLedger(_Paginor& printer, const std::wstring& logoFile);
