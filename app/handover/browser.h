// The two look-up entries of the web browser's context menu.
#pragma once

// Adds or refreshes the two entries (Internet Explorer's MenuExt keys of the current user).
void installBrowserMenu();

// Removes the two entries; nothing is deleted when the English-Turkish entry is not there.
void removeBrowserMenu();
