// A menu or a picture from a file, opened through the retrying Fopen; a
// file that cannot be opened ends the system.
#pragma once

#include "GOBJ/Image.h"
#include "GOBJ/Menu.h"

void LoadMenuFile(Menu& m, const char* name);  // a menu file, read with Menu::Leggi
void LoadImageFile(Image& im, const char* fn);  // a 4-bit BMP, read with Image::ReadBmp
