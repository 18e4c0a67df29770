#pragma once
// Opens the help page of a context number in the current language.
void ShowHelpContext(int context);
