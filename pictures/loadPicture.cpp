#include "loadPicture.h"

#include <ole2.h>
#include <olectl.h>

#include <cstdio>

HBITMAP loadPicture(const wchar_t* path) {
  FILE* file = _wfopen(path, L"rb");
  if (!file) return nullptr;
  std::fseek(file, 0, SEEK_END);
  long length = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  if (length < 0) length = 0;  // a file whose position cannot be told reads as empty

  HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, static_cast<SIZE_T>(length));
  if (!block) {
    std::fclose(file);
    return nullptr;
  }
  // A short read leaves the rest of the block zero; the count is not examined.
  std::fread(reinterpret_cast<void*>(block), 1, static_cast<size_t>(length), file);
  std::fclose(file);

  // The stream must not free the block: it is freed here once the picture is decoded.
  IStream* stream = nullptr;
  CreateStreamOnHGlobal(block, FALSE, &stream);
  if (!stream) {
    GlobalFree(block);
    return nullptr;
  }

  IPicture* picture = nullptr;
  OleLoadPicture(stream, 0, FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
  if (!picture) {
    stream->Release();
    GlobalFree(block);
    return nullptr;
  }
  stream->Release();
  GlobalFree(block);

  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  HBITMAP copy = nullptr;
  if (handle) {
    copy = static_cast<HBITMAP>(CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)),
                                          IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG));
  }
  picture->Release();
  return copy;
}
