#!/bin/bash
# Makes the default dictionary build/dict.db (after scripts/build.sh native): Debian's FreeDict
# dictionaries with the technical glossary of the Turkish translations of engineering and office
# programs merged in (their catalogues fetched into build/glossary by
# scripts/fetch-glossary-sources.sh), then checked. It is made again only when dictbuild or the
# glossary's sources are newer. The licenses of the glossary's sources and of WordNet (whose word
# frequencies rank translations) go to build/glossary-licenses/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/fetch-glossary-sources.sh build/glossary >/dev/null
DICTBUILD=build/native/tools/dictbuild/dictbuild
newest_source="$(find build/glossary -name .complete -newer build/dict.db 2>/dev/null | head -1 || true)"
if [ ! -s build/dict.db ] || [ "$DICTBUILD" -nt build/dict.db ] || [ -n "$newest_source" ]; then
  "$DICTBUILD" freedict build/dict.db.new --glossary build/glossary
  "$DICTBUILD" check build/dict.db.new
  mv build/dict.db.new build/dict.db
fi

# Each source's Debian copyright file, named after its package, and what the glossary took.
rm -rf build/glossary-licenses && mkdir -p build/glossary-licenses
{
  printf 'Teknik terimler sözlüğü / Technical glossary\r\n\r\n'
  printf 'The technical glossary of dict.db is made from the Turkish translations of these\r\n'
  printf 'programs, as Debian packages them; each package'"'"'s copyright file lies beside this one.\r\n\r\n'
  for package in $(cat build/glossary/sources); do
    printf '  %s (%s)\r\n' "$package" "$(cat "build/glossary/$package/package")"
  done
  if [ -f build/glossary/wordnet-base/copyright ]; then
    printf '\r\nThe English word frequencies that rank a Turkish word'"'"'s translations (table\r\n'
    printf 'en_frequency) are the sense-tag counts of WordNet 3.0 (cntlist.rev, %s);\r\n' \
      "$(cat build/glossary/wordnet-base/package)"
    printf 'its copyright notice and disclaimer are in wordnet-base-copyright.txt.\r\n'
  fi
} >build/glossary-licenses/README.txt
for package in $(cat build/glossary/sources) wordnet-base; do
  sed 's/$/\r/' "build/glossary/$package/copyright" >"build/glossary-licenses/$package-copyright.txt"
done
