// Language files for Qt Widgets programs: everything in one include.
#pragma once

#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
