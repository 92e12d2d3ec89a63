// The credit lines of the start-up log and of the credits text, and the credits shown.
#pragma once

#define CREDIT_SOFTWARE     "Yazılım: Zelvani geliştirme ekibi <destek@zelvani.com.tr>"
#define CREDIT_DICTIONARY   "Sözlük: FreeDict İngilizce-Türkçe ve Türkçe-İngilizce sözlükleri (freedict.org, GNU GPL)"
#define CREDIT_DISTRIBUTION "Dağıtım: Tarvos Yayıncılık"
// Shown in the credits text only: the start-up log keeps its three credit lines. The technical
// terms come from these programs' translations, the stems of words from Hunspell.
#define CREDIT_TERMS        "Terimler: KiCad, LibreOffice, LibreCAD, QGIS; kökler: Hunspell"

// The credits, shown in the entry display at start.
void showCredits();
