// Makes the language components known to stored form definitions.
#pragma once

void RegisterLanguageComponents();
