// The rich-edit control on its own, without any of the program's code: the same RTF document
// set as its text again and again, once ending in a paragraph mark and once without it, and
// what the process heap keeps of each load. The control drops the mark that ends the text it is
// given, so both show the same; under Wine 8 that drop costs memory that is never given back,
// not even when the control goes.
//   rich_edit_leak [LOADS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Bytes in use in the process heap, where the rich edit keeps what it allocates.
long long heapBytesInUse() {
  HANDLE heap = GetProcessHeap();
  PROCESS_HEAP_ENTRY entry = {};
  long long bytes = 0;
  HeapLock(heap);
  while (HeapWalk(heap, &entry)) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
  }
  HeapUnlock(heap);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  int loads = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (loads <= 0 || !LoadLibraryA("Riched20.dll")) return 2;
  // An English entry as the program composes it (code page 1254: the sources are compiled with
  // -fexec-charset=CP1254), with and without its closing mark.
  struct Document {
    const char* name;
    const char* text;
  };
  const Document documents[] = {
      {"ending in \\par", "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 gear\\par\\par\\b0\\fs18 dişli, çark\\par}"},
      {"without the final \\par", "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 gear\\par\\par\\b0\\fs18 dişli, çark}"},
  };
  for (const Document& document : documents) {
    HWND display = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE | ES_READONLY, 0,
                                   0, 230, 189, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!display) return 1;
    for (int i = 0; i < 50; ++i) SetWindowTextA(display, document.text);  // the control's first use
    long long before = heapBytesInUse();
    for (int i = 0; i < loads; ++i) SetWindowTextA(display, document.text);
    long long loaded = heapBytesInUse();
    wchar_t shown[200];
    int length = GetWindowTextW(display, shown, 200);
    DestroyWindow(display);
    long long destroyed = heapBytesInUse();
    std::printf("%s: %d loads keep %+lld bytes (%.0f a load), %+lld after the control is destroyed; "
                "the control shows %d characters\n",
                document.name, loads, loaded - before, double(loaded - before) / loads, destroyed - before, length);
  }
  return 0;
}
