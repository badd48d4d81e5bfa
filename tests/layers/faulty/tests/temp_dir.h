// A folder of the tree that is no layer: no layer may include from it.
