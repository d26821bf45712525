import Tessaron.Kit

// The desk's name for the kit's list keys (ListKeys): a list or strip that is
// one stop of the Tab chain, moved by the arrow keys.
ListKeys {}
