#include "window/credits.h"

#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/richText.h"

void showCredits() {
  forgetShownHeadword();
  setRichText(entryDisplay,
                 "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs24 Zelvani 2006\\b0\\par "
                 "\\fs18 İngilizce-Türkçe / Türkçe-İngilizce Teknik Sözlük\\par "
                 "Sürüm 2.04 Build 147\\par\\par "
                 "\\fs16 " CREDIT_SOFTWARE "\\par " CREDIT_DICTIONARY "\\par " CREDIT_TERMS
                 "\\par " CREDIT_DISTRIBUTION
                 "\\par\\par\\i Aradığınız kelimeyi yukarıdaki kutuya yazmaya başlayın: "
                 "liste her harfte kelimenin yerine gelir.\\i0\\par}");
  colourEntryDisplay(true);
}
