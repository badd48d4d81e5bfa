	# include <driver/program.h>
