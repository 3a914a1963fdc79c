# Subs in macro files are not run while the file is read for a check.
package Settings;
our $lockdown = 1;
1;
