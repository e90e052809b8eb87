/*
 * Declares the built-in functions. Each one takes its call node, reads its arguments through it
 * and returns the result, which may be null.
 */
#pragma once

#include "formula/value.h"

namespace tablyx {

class FunctionNode;

// The implementations of the built-in functions, in the order of the table.
ValuePtr Summe(FunctionNode& call);
// Only the chosen branch is evaluated. The condition holds only when its number is exactly 1.
ValuePtr Wenn(FunctionNode& call);
ValuePtr Zweifakultaet(FunctionNode& call);
ValuePtr Zufallszahl(FunctionNode& call);
ValuePtr Zufallsbereich(FunctionNode& call);
ValuePtr Durchschnitt(FunctionNode& call);
ValuePtr Zaehlenwenn(FunctionNode& call);
ValuePtr Wurzelpi(FunctionNode& call);
ValuePtr Wurzel(FunctionNode& call);
ValuePtr Vrunden(FunctionNode& call);
ValuePtr Vorzeichen(FunctionNode& call);
ValuePtr Ungerade(FunctionNode& call);
ValuePtr Spalten(FunctionNode& call);
ValuePtr Zeilen(FunctionNode& call);
ValuePtr Spalte(FunctionNode& call);
ValuePtr Zeile(FunctionNode& call);
ValuePtr Indirekt(FunctionNode& call);
ValuePtr Index(FunctionNode& call);
// Both search the first row or first column of a range for the key's text, then read the value
// offset positions across.
ValuePtr Wverweis(FunctionNode& call);
ValuePtr Sverweis(FunctionNode& call);

}  // namespace tablyx
