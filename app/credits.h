// The credit lines of the start-up log and of the credits text.
#pragma once

#define CREDIT_SOFTWARE     "Yazılım: Zelvani geliştirme ekibi <destek@zelvani.com.tr>"
#define CREDIT_DICTIONARY   "Sözlük: FreeDict İngilizce-Türkçe ve Türkçe-İngilizce sözlükleri (freedict.org, GNU GPL)"
// Shown in the credits text only: the start-up log keeps its three credit lines.
#define CREDIT_GLOSSARY     "Teknik terimler: KiCad, LibreOffice, LibreCAD, QGIS çevirileri"
#define CREDIT_DISTRIBUTION "Dağıtım: Tarvos Yayıncılık"
#define CREDIT_MORPHOLOGY   "Kelime kökleri: Hunspell (MPL, LGPL)"
