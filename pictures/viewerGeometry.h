// The picture viewer's arithmetic: fitting, 1:1 scrolling, placing beside the main window.
#pragma once
