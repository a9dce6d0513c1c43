# cmake -DDIR=<folder> -P fresh_dir.cmake: the folder, empty.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
