/*
 * Joins the column's letters from ColumnLetters with the row number in decimal.
 */
#include "model/address.h"

#include "model/column_letters.h"

namespace tablyx {

std::string AddressText(int32_t column, int32_t row) { return ColumnLetters(column) + std::to_string(row); }

}  // namespace tablyx
