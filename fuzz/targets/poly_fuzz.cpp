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

poly::ProductEngine& PlainEngine() {
  static poly::ProductEngine* engine = new poly::ProductEngine(poly::MergeStrategy::kPlain);
  return *engine;
}

poly::ProductEngine& IndexedEngine() {
  static poly::ProductEngine* engine = new poly::ProductEngine(poly::MergeStrategy::kIndexed);
  return *engine;
}

void CompareEngines(std::string_view first, std::string_view second) {
  static poly::PolyPicture plain_picture;
  static poly::PolyPicture indexed_picture;
  int plain = PlainEngine().MultiplyPolynomials(first, second, plain_picture);
  int indexed = IndexedEngine().MultiplyPolynomials(first, second, indexed_picture);
  if (plain != indexed) __builtin_trap();
  if (PlainEngine().ResultTermCount() != IndexedEngine().ResultTermCount()) __builtin_trap();
  if (plain != poly::kProductDone) return;
  int length = PlainEngine().PictureLength();
  if (length != IndexedEngine().PictureLength()) __builtin_trap();
  if (poly::FlattenPicture(plain_picture, length) != poly::FlattenPicture(indexed_picture, length))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (poly::CheckPolynomialInput(input) != poly::PolyInputCheck::kAccepted) return 0;
  static poly::PolyProduct product;
  poly::MultiplyChain(input, product);

  std::size_t star = input.find('*');
  if (star != std::string_view::npos && size <= 600) {
    std::string_view second = input.substr(star + 1);
    CompareEngines(input.substr(0, star), second.substr(0, second.find('*')));
  }
  return 0;
}
