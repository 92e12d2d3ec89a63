// Loading a GIF or JPEG file into a bitmap.
#pragma once
