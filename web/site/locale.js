// The decimal symbol of the browser's language, as the core's number format takes it
// ("," for Russian, "." for English); the core takes the point where it is empty.
export function decimalSymbol() {
  try {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value ?? '';
  } catch {
    return '';
  }
}
