// The two look-up entries of the web browser's context menu.
#pragma once

void installBrowserMenu();
