// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the polynomial page's input: the check, then the worker's whole
// chain of products. Two factors of modest size are also multiplied by the plain
// linear-scan engine, which must give the same picture and counts as the
// indexed one.
#include <cstdint>
#include <cstring>
#include <string>

#include "workbench/math/poly_chain.h"
#include "workbench/math/poly_engine.h"

namespace {

math::poly::ProductEngine& PlainEngine() {
  static math::poly::ProductEngine* engine =
      new math::poly::ProductEngine(math::poly::MergeStrategy::kPlain);
  return *engine;
}

math::poly::ProductEngine& IndexedEngine() {
  static math::poly::ProductEngine* engine =
      new math::poly::ProductEngine(math::poly::MergeStrategy::kIndexed);
  return *engine;
}

void CompareEngines(std::string_view first, std::string_view second) {
  static math::poly::PolyPicture plain_picture;
  static math::poly::PolyPicture indexed_picture;
  int plain = PlainEngine().MultiplyPolynomials(first, second, plain_picture);
  int indexed = IndexedEngine().MultiplyPolynomials(first, second, indexed_picture);
  if (plain != indexed) __builtin_trap();
  if (PlainEngine().ResultTermCount() != IndexedEngine().ResultTermCount()) __builtin_trap();
  if (plain != math::poly::kProductDone) return;
  int length = PlainEngine().PictureLength();
  if (length != IndexedEngine().PictureLength()) __builtin_trap();
  if (math::poly::FlattenPicture(plain_picture, length) !=
      math::poly::FlattenPicture(indexed_picture, length))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (math::poly::CheckPolynomialInput(input) != math::poly::PolyInputCheck::kAccepted) return 0;
  static math::poly::PolyProduct product;
  math::poly::MultiplyChain(input, product);

  std::size_t star = input.find('*');
  if (star != std::string_view::npos && size <= 600) {
    std::string_view second = input.substr(star + 1);
    CompareEngines(input.substr(0, star), second.substr(0, second.find('*')));
  }
  return 0;
}
