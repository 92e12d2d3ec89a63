/*
 * Builds the aligner's test corpus from English catalogue messages and their Turkish translations,
 * held as UTF-8 text. alignmentMessages gives the raw pairs, and alignmentFixture turns each pair
 * into a SentencePair by splitting both sides with englishWords and turkishWords. Words such as
 * "power supply", "file", "layer", "battery" and "voltage" come back in several sentences, each
 * time beside the same Turkish stem with changing endings. A test can therefore check which word
 * pairs the aligner finds. The short labels at the end pair one word with one word, as a
 * catalogue's menu entries do.
 */
#include "alignmentFixture.h"

#include "glossary/sentenceWords.h"

// The list is built anew on each call. The last label keeps its & mark, which the word splitters
// drop: "&Power Supply" gives the words "power" and "supply".
std::vector<std::pair<std::string, std::string>> alignmentMessages() {
  return {
      {"The power supply is too hot", u8"Güç kaynağı çok sıcak"},
      {"Power supply voltage", u8"Güç kaynağı gerilimi"},
      {"The power supply failed", u8"Güç kaynağı arızalandı"},
      {"Select a power supply", u8"Bir güç kaynağı seçin"},
      {"The power supply is not ready", u8"Güç kaynağı hazır değil"},
      {"Connect the power supply to the board", u8"Güç kaynağını karta bağlayın"},
      {"The file could not be opened", u8"Dosya açılamadı"},
      {"Save the file", u8"Dosyayı kaydet"},
      {"The file is read only", u8"Dosya salt okunur"},
      {"Select a file", u8"Bir dosya seçin"},
      {"The file is too large", u8"Dosya çok büyük"},
      {"Delete the file", u8"Dosyayı sil"},
      {"A new file", u8"Yeni bir dosya"},
      {"Delete the layer", u8"Katmanı sil"},
      {"The layer is hidden", u8"Katman gizli"},
      {"Add a new layer", u8"Yeni bir katman ekle"},
      {"The layer could not be created", u8"Katman oluşturulamadı"},
      {"Save the layer", u8"Katmanı kaydet"},
      {"The printer is not ready", u8"Yazıcı hazır değil"},
      {"Select a printer", u8"Bir yazıcı seçin"},
      {"The printer is out of paper", u8"Yazıcıda kağıt kalmadı"},
      {"Printer settings", u8"Yazıcı ayarları"},
      {"The voltage is too high", u8"Gerilim çok yüksek"},
      {"Measure the voltage", u8"Gerilimi ölç"},
      {"The voltage is low", u8"Gerilim düşük"},
      {"The battery is empty", u8"Pil boş"},
      {"Replace the battery", u8"Pili değiştir"},
      {"The battery is too hot", u8"Pil çok sıcak"},
      {"The battery voltage is low", u8"Pil gerilimi düşük"},
      {"The resistor is too hot", u8"Direnç çok sıcak"},
      {"Add a resistor", u8"Bir direnç ekle"},
      {"Delete the resistor", u8"Direnci sil"},
      {"The resistor is not ready", u8"Direnç hazır değil"},
      {"The network is not available", u8"Ağ kullanılamıyor"},
      {"The network could not be found", u8"Ağ bulunamadı"},
      {"The network is too slow", u8"Ağ çok yavaş"},
      {"A new network", u8"Yeni bir ağ"},
      {"The voltage is stable", u8"Gerilim kararlı"},
      // Menu and field labels, as the catalogues have them beside their sentences.
      {"File", "Dosya"},
      {"Layer", "Katman"},
      {"Voltage", "Gerilim"},
      {"Battery", "Pil"},
      {"New", "Yeni"},
      {"Delete", "Sil"},
      {"Save", "Kaydet"},
      {"Add", "Ekle"},
      {"Replace", u8"Değiştir"},
      {"&Power Supply", u8"&Güç Kaynağı"},
  };
}

// The corpus keeps the order of alignmentMessages, so the pair at index i comes from the message
// at index i.
std::vector<SentencePair> alignmentFixture() {
  std::vector<SentencePair> corpus;
  for (const auto& message : alignmentMessages()) {
    // Each message gets a new pair, so no words carry over from the previous message.
    SentencePair pair;
    // The bool results of both splitters go unchecked here, so the corpus has exactly one pair per
    // message.
    englishWords(message.first, pair.english);
    turkishWords(message.second, pair.turkish);
    corpus.push_back(pair);
  }
  return corpus;
}
