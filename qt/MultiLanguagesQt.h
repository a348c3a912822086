// Language files for Qt Widgets programs: everything in one include.
#pragma once

#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "ml_textcapture.h"
#include "ml_translator.h"
